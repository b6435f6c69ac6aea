#pragma once
// The sRGB colour profile as ICC bytes, made by Little CMS rather than read
// from a file another package may move: the print shop's output intent and
// anything else that names sRGB embed these bytes.
#include <string>

// A display-class RGB profile of ICC version 2.1, which every PDF reader takes.
std::string SrgbIccProfile();
