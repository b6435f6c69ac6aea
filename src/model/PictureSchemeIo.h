#pragma once
// The picture scheme a calendar scheme refers to: read ahead while opening,
// and written beside the scheme on saving when the pictures changed.
#include "Design.h"
#include "FileMessages.h"

#include <optional>
#include <string>
#include <vector>

struct TReferencedPictures {
    std::string Text; // the reference as the calendar scheme writes it
    std::string Path; // where it was found
    // Set when it was read: the design takes these pictures.
    std::optional<TPictures> Pictures;
};

// A reference that is missing or unreadable only warns; one found by its name
// beside the scheme, and pictures found so, add a note.
TReferencedPictures ReadReferencedPictures(const std::string &reference,
                                           const std::string &schemePath,
                                           std::vector<TFileMessage> &messages);

// Writes pictures that no file holds yet (or that differ from the file they
// refer to) to base.psc and refers the design to it; none when it has none.
// Throws EFileError naming the file.
void KeepEditedPictures(TDesign &design, const std::string &base);
