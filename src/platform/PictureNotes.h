#pragma once
// What the user is told once before a print or an export about the pictures
// of its sheets: those that cannot be read (their areas stay empty) and those
// that come out coarser than LowPictureResolutionPpi on the paper. Nothing is
// refused for it.
#include "Design.h"
#include "PageLayout.h"
#include "PictureResolution.h"

#include <string>
#include <vector>

// One line per picture, "Januar: ..." ("Titelblatt: ..." for the title
// sheet, month 0), in the order of the months given.
// minPpi: the sharpness asked for (a print shop asks for PdfPictureResolutionPpi).
std::vector<std::string> PictureNotes(const TDesign &design, const TPage &page,
                                      const std::vector<int> &months,
                                      double minPpi = LowPictureResolutionPpi);

// The lines as one message, or empty without any.
std::string PictureNotesMessage(const std::vector<std::string> &notes);
