#pragma once
// What the program says when a picture cannot be used. Every message names the
// file, so that a sheet with twelve pictures tells which one is at fault.
#include <QString>

// Empty when path names a file that may be read; otherwise why not (missing,
// a folder, no permission).
QString PictureFileProblem(const QString &path);

QString NotAPictureMessage(const QString &path);
// A picture whose header was read but whose pixels could not be.
QString DamagedPictureMessage(const QString &path);
