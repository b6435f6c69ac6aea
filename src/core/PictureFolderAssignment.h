#pragma once
// Filling the twelve months from a folder of photos: a photo goes to the month
// it was taken in (the first by name order wins the month); the others, in
// name order, go to the months still empty, from January on.
#include <array>
#include <string>
#include <vector>

struct TFolderPicture {
    std::string Path;
    int MonthTaken = 0; // 1..12 from the camera's date; 0 when unknown
};

// Whether a file name ends in one of the picture extensions the program reads
// (jpg, jpeg, png, webp, tif, tiff, heic, heif; any case).
bool IsPictureFileName(const std::string &name);

// Orders names as people read numbered photos: "Foto 2" before "Foto 10";
// otherwise byte by byte.
bool PictureNameLess(const std::string &a, const std::string &b);

// The path for each month, January first; empty where the folder gives none.
std::array<std::string, 12> AssignFolderPictures(std::vector<TFolderPicture> pictures);
