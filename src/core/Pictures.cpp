#include "Pictures.h"

#include <algorithm>

bool TPicture::operator==(const TPicture &o) const {
    return Path == o.Path && Fit == o.Fit && FocusX == o.FocusX && FocusY == o.FocusY &&
           Frame == o.Frame;
}

bool TPictures::Empty() const {
    return Title.Empty() && TitleText.empty() && SubtitleText.empty() &&
           std::all_of(Months.begin(), Months.end(), [](const TPicture &p) { return p.Empty(); });
}

bool TPictures::HasTitleSheet() const {
    return !Title.Empty() || !TitleText.empty() || !SubtitleText.empty();
}

bool TPictures::operator==(const TPictures &o) const {
    return Title == o.Title && TitleText == o.TitleText && SubtitleText == o.SubtitleText &&
           Months == o.Months && Height == o.Height && Place == o.Place &&
           Borderless == o.Borderless;
}
