#pragma once
// The pictures of a folder for a photo calendar without a window: in name
// order ("Foto 2" before "Foto 10"), the first for the title sheet and the
// next twelve for January to December.
#include "Pictures.h"

#include <string>

// The design's pictures with the folder's in their places; fits, frames and
// the areas' height and place stay as in base. Throws EFileError naming the
// folder when it cannot be read or holds no picture.
TPictures PicturesOfFolder(const std::string &folder, TPictures base);
