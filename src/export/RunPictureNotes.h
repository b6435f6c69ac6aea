#pragma once
// The one note about the pictures of a run, told before it prints or exports:
// pictures that cannot be read and pictures too coarse for the paper, for the
// sheets the run has (the title sheet included).
#include "PageLayout.h"
#include "PrintJob.h"

#include <string>

// Empty when every picture of the run can be read and is sharp enough.
std::string RunPictureNotes(const TDesign &design, const TPage &page, const TPrintJobParams &run,
                            int shownYear, int shownMonth);
