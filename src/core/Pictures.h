#pragma once
// The pictures of a photo calendar: one for the title sheet and one for each
// month, each with how it fills its area, and the area's place and height on
// the sheet. A month without a picture is laid out exactly as a calendar
// without pictures.
#include <array>
#include <cstdint>
#include <string>

enum class TPictureFit : std::uint8_t {
    Cover,   // "Füllen": fills the area, what overhangs is cut off around the focus point
    Contain, // "Einpassen": the whole picture, centred
};

enum class TPicturePlace : std::uint8_t {
    AboveMonth, // between the top margin and the month band
    BelowGrid,  // between the grid and the bottom margin
};

struct TPicture {
    std::string Path; // absolute; empty: no picture
    TPictureFit Fit = TPictureFit::Cover;
    // The point of the picture that stays in view when it is cut, as fractions
    // of its width and height from the top-left corner.
    double FocusX = 0.5;
    double FocusY = 0.5;
    // A frame line around the area in the grid's colour.
    bool Frame = false;

    bool Empty() const { return Path.empty(); }
    bool operator==(const TPicture &o) const;
    bool operator!=(const TPicture &o) const { return !(*this == o); }
};

constexpr std::int32_t DefaultPictureHeight = 1200; // dmm

struct TPictures {
    TPicture Title;
    std::string TitleText;    // e.g. "Familie Berger"
    std::string SubtitleText; // e.g. "2027"
    std::array<TPicture, 12> Months;
    std::int32_t Height = DefaultPictureHeight; // of a month's picture area, dmm
    TPicturePlace Place = TPicturePlace::AboveMonth;
    // The areas reach the paper's edge on the sides they touch (the print
    // shop's bleed); elsewhere they keep within the margins.
    bool Borderless = false;

    // No picture and no title text at all: nothing to save, the sheets as without.
    bool Empty() const;
    // A title sheet is printed before January.
    bool HasTitleSheet() const;
    const TPicture &OfMonth(int month) const { return Months[static_cast<std::size_t>(month - 1)]; }
    bool operator==(const TPictures &o) const;
    bool operator!=(const TPictures &o) const { return !(*this == o); }
};
