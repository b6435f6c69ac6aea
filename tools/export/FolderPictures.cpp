/*
 * Fills a picture set from a folder's picture files sorted with PictureNameLess: the first file
 * goes to the title and the following ones to the months in order.
 */
#include "FolderPictures.h"

#include "FileBytes.h"
#include "PictureFolderAssignment.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

TPictures PicturesOfFolder(const std::string &folder, TPictures base) {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    // Every step takes the error code, so a read failure ends the loop and is reported once below.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (entry->is_regular_file(error) && IsPictureFileName(entry->path().filename().string()))
            names.push_back(entry->path().filename().string());
    if (error)
        throw EFileError("Der Bilderordner\r\n" + folder + "\r\nkann nicht gelesen werden.");
    if (names.empty())
        throw EFileError("Der Bilderordner\r\n" + folder + "\r\nenthält keine Bilder.");
    std::sort(names.begin(), names.end(), PictureNameLess);
    const auto pathOf = [&folder](const std::string &name) {
        return (fs::path(folder) / name).string();
    };
    base.Title.Path = pathOf(names[0]);
    for (std::size_t month = 0; month < base.Months.size(); ++month)
        base.Months[month].Path = month + 1 < names.size() ? pathOf(names[month + 1]) : "";
    return base;
}
