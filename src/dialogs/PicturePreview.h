#pragma once
// One entry of the picture editor as it is shown: the picture decoded small
// (never at full size) and what is wrong with it, if anything: a file that is
// missing or cannot be read, or a picture too coarse for where it is printed.
#include <QImage>
#include <QSize>
#include <QString>

class TPictureLoader;

struct TPicturePreview {
    QImage Image;     // upright, about the size asked for; null without a picture
    QSize SourceSize; // the whole picture's pixels
    // Why the entry is marked; empty when it is not.
    QString Problem;
    // For the tooltip: the file and its size and sharpness, or the problem.
    QString Description;

    bool Marked() const { return !Problem.isEmpty(); }
};

// The picture at path decoded for about wanted (through the loader and its
// cache), without a judgement of its sharpness yet. An empty path gives an
// empty preview.
TPicturePreview LoadPicturePreview(const QString &path, QSize wanted, TPictureLoader &loader);

// Adds the judgement of the picture's sharpness where it is printed: ppi is
// its pixels per inch there, 0 when that is not known.
void JudgeSharpness(TPicturePreview &preview, const QString &path, double ppi);
