#include "SrgbConversion.h"

#include <QColorSpace>
#include <QtEndian>

#include <lcms2.h>

#include <memory>
#include <utility>

namespace {
// QImage's 32-bit formats are 0xAARRGGBB words: B, G, R, A in memory on
// little-endian machines.
constexpr cmsUInt32Number Rgb32Layout = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TYPE_BGRA_8 : TYPE_ARGB_8;
constexpr qsizetype IccColourSpaceOffset = 16;

struct TProfileClose {
    void operator()(void *profile) const { cmsCloseProfile(profile); }
};
using TProfile = std::unique_ptr<void, TProfileClose>;
struct TTransformDelete {
    void operator()(void *transform) const { cmsDeleteTransform(transform); }
};
using TTransform = std::unique_ptr<void, TTransformDelete>;

// Converts rows of `from` pixels into `out` (RGB32 or ARGB32, already sized).
bool Transform(const QByteArray &icc, cmsUInt32Number inLayout, const uchar *in, qsizetype inStride,
               cmsUInt32Number flags, QImage &out) {
    const TProfile source(
        cmsOpenProfileFromMem(icc.constData(), static_cast<cmsUInt32Number>(icc.size())));
    const TProfile srgb(cmsCreate_sRGBProfile());
    if (!source || !srgb)
        return false;
    const TTransform transform(cmsCreateTransform(source.get(), inLayout, srgb.get(), Rgb32Layout,
                                                  INTENT_PERCEPTUAL,
                                                  flags | cmsFLAGS_BLACKPOINTCOMPENSATION));
    if (!transform)
        return false;
    cmsDoTransformLineStride(
        transform.get(), in, out.bits(), static_cast<cmsUInt32Number>(out.width()),
        static_cast<cmsUInt32Number>(out.height()), static_cast<cmsUInt32Number>(inStride),
        static_cast<cmsUInt32Number>(out.bytesPerLine()), 0, 0);
    return true;
}

cmsColorSpaceSignature ProfileSpace(const QByteArray &icc) {
    if (icc.size() < IccColourSpaceOffset + 4)
        return cmsColorSpaceSignature(0);
    return cmsColorSpaceSignature(qFromBigEndian<quint32>(icc.constData() + IccColourSpaceOffset));
}

QImage RgbToSrgb(const QImage &image, const QByteArray &icc) {
    const QImage source = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                                        : QImage::Format_RGB32);
    QImage out(source.size(), source.format());
    if (out.isNull() || !Transform(icc, Rgb32Layout, source.constBits(), source.bytesPerLine(),
                                   cmsFLAGS_COPY_ALPHA, out))
        return {};
    return out;
}

QImage GreyToSrgb(const QImage &image, const QByteArray &icc) {
    if (image.hasAlphaChannel())
        return {};
    const QImage source = image.convertToFormat(QImage::Format_Grayscale8);
    QImage out(source.size(), QImage::Format_RGB32);
    if (out.isNull())
        return {};
    out.fill(0xFFFFFFFF); // Little CMS leaves the alpha byte as it finds it
    if (!Transform(icc, TYPE_GRAY_8, source.constBits(), source.bytesPerLine(), 0, out))
        return {};
    return out;
}

QImage PlainCmykToRgb(const uchar *cmyk, int width, int height, qsizetype stride, bool inverted) {
    QImage out(width, height, QImage::Format_RGB32);
    for (int y = 0; !out.isNull() && y < height; ++y) {
        const uchar *in = cmyk + y * stride;
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x, in += 4) {
            // The share of light each ink lets through, 0..255.
            const auto pass = [&](int i) { return inverted ? in[i] : 255 - in[i]; };
            const int k = pass(3);
            line[x] = qRgb(pass(0) * k / 255, pass(1) * k / 255, pass(2) * k / 255);
        }
    }
    return out;
}
} // namespace

bool IsSrgbProfile(const QByteArray &icc) {
    return ProfileSpace(icc) == cmsSigRgbData &&
           QColorSpace::fromIccProfile(icc) == QColorSpace(QColorSpace::SRgb);
}

QImage ToSrgb(QImage image, const QByteArray &icc) {
    if (!icc.isEmpty() && !IsSrgbProfile(icc)) {
        const cmsColorSpaceSignature space = ProfileSpace(icc);
        QImage converted = space == cmsSigRgbData    ? RgbToSrgb(image, icc)
                           : space == cmsSigGrayData ? GreyToSrgb(image, icc)
                                                     : QImage();
        if (!converted.isNull())
            image = std::move(converted);
    }
    if (image.format() != QImage::Format_Grayscale8)
        image.setColorSpace(QColorSpace::SRgb);
    return image;
}

QImage CmykToSrgb(const uchar *cmyk, int width, int height, qsizetype stride, bool inverted,
                  const QByteArray &icc) {
    if (ProfileSpace(icc) == cmsSigCmykData) {
        QImage out(width, height, QImage::Format_RGB32);
        if (out.isNull())
            return out;
        out.fill(0xFFFFFFFF);
        if (Transform(icc, inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8, cmyk, stride, 0, out)) {
            out.setColorSpace(QColorSpace::SRgb);
            return out;
        }
    }
    QImage out = PlainCmykToRgb(cmyk, width, height, stride, inverted);
    out.setColorSpace(QColorSpace::SRgb);
    return out;
}
