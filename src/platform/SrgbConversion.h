#pragma once
// A decoded picture's colours in sRGB, the space the screen, a PDF page and the
// printer driver take untagged pictures to be in. Little CMS converts: it
// reads every ICC profile photos carry (RGB, grey, CMYK, table-based), where
// Qt 6.4 reads RGB matrix profiles only.
#include <QByteArray>
#include <QImage>

// Whether icc describes sRGB (then nothing needs converting).
bool IsSrgbProfile(const QByteArray &icc);

// image: 8-bit RGB, with or without alpha (kept), or grey. Without a profile,
// or with sRGB's, the pixels stay as they are; so they do with a profile Little
// CMS cannot use.
QImage ToSrgb(QImage image, const QByteArray &icc);

// Four bytes C, M, Y, K per pixel, rows `stride` bytes apart; `inverted` as
// Photoshop stores them (255 is no ink). With a CMYK profile Little CMS
// converts; without one, the plain formula R = (1-C)(1-K), as Qt does.
QImage CmykToSrgb(const uchar *cmyk, int width, int height, qsizetype stride, bool inverted,
                  const QByteArray &icc);
