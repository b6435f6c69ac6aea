#include "PictureFolderAssignment.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The run of digits from at on, without its leading zeros; at moves past it.
std::string NumberAt(const std::string &text, std::size_t &at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    std::string digits = text.substr(start, at - start);
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}
} // namespace

bool IsPictureFileName(const std::string &name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    static const char *const extensions[] = {"jpg", "jpeg", "png",  "webp",
                                             "tif", "tiff", "heic", "heif"};
    const std::string extension = Lowered(name.substr(dot + 1));
    return std::any_of(std::begin(extensions), std::end(extensions),
                       [&](const char *known) { return extension == known; });
}

bool PictureNameLess(const std::string &a, const std::string &b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const std::string x = NumberAt(a, i), y = NumberAt(b, j);
            if (x.size() != y.size())
                return x.size() < y.size();
            if (x != y)
                return x < y;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j;
    return a < b; // equal as read ("01" and "1"): still one order
}

std::array<std::string, 12> AssignFolderPictures(std::vector<TFolderPicture> pictures) {
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const TFolderPicture &x, const TFolderPicture &y) {
                         return PictureNameLess(x.Path, y.Path);
                     });
    std::array<std::string, 12> months;
    // Photos without a date, and those whose month an earlier one took.
    std::vector<const TFolderPicture *> rest;
    for (const TFolderPicture &picture : pictures) {
        const bool dated = picture.MonthTaken >= 1 && picture.MonthTaken <= 12;
        std::string *month =
            dated ? &months[static_cast<std::size_t>(picture.MonthTaken - 1)] : nullptr;
        if (month && month->empty())
            *month = picture.Path;
        else
            rest.push_back(&picture);
    }
    auto next = rest.begin();
    for (std::string &month : months)
        if (month.empty() && next != rest.end())
            month = (*next++)->Path;
    return months;
}
