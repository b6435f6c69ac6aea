#pragma once
// The picture area of the month sheets as the settings page sets it: its
// height and whether it stands above the month band or below the grid.
#include "LorvaneModel.h"

#include <cstdint>

// The smallest picture area worth a picture, in dmm (1 cm).
constexpr std::int32_t MinPictureHeight = 100;

struct TPictureHeightLimits {
    std::int32_t Min = MinPictureHeight;
    std::int32_t Max = MinPictureHeight; // never below Min
};

// What the margins and bands leave the picture area on the present page.
TPictureHeightLimits PictureHeightLimits(const TLorvaneModel &model);

// Stores the height brought into the limits and repaints; returns what was stored.
std::int32_t PictureHeightRule(TLorvaneModel &model, std::int32_t height);
void PicturePlaceRule(TLorvaneModel &model, TPicturePlace place);
