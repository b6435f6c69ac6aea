#include "JpegStreamHeader.h"

#include "LibjpegErrors.h"

#include <cstdlib>

#include <lcms2.h>

namespace {
// The header's facts, copied out before libjpeg's memory is released.
struct TJpegFacts {
    unsigned Width = 0;
    unsigned Height = 0;
    int Components = 0;
    int Precision = 0;
    J_COLOR_SPACE Space = JCS_UNKNOWN;
    bool Arithmetic = false;
    bool AdobeMarker = false;
    JOCTET *Icc = nullptr; // from malloc
    unsigned IccLength = 0;
};

// Kept free of objects with destructors: longjmp skips them.
bool ReadFactsFrom(jpeg_decompress_struct &info, void *context) {
    TJpegFacts &facts = *static_cast<TJpegFacts *>(context);
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF); // where the colour profile is
    jpeg_read_header(&info, TRUE);
    facts.Width = info.image_width;
    facts.Height = info.image_height;
    facts.Components = info.num_components;
    facts.Precision = info.data_precision;
    facts.Space = info.jpeg_color_space;
    facts.Arithmetic = info.arith_code;
    facts.AdobeMarker = info.saw_Adobe_marker;
    jpeg_read_icc_profile(&info, &facts.Icc, &facts.IccLength);
    return true;
}

bool ReadFacts(const std::string &bytes, TJpegFacts &facts) {
    return DecompressJpegBytes(reinterpret_cast<const unsigned char *>(bytes.data()),
                               static_cast<unsigned long>(bytes.size()), ReadFactsFrom, &facts);
}

// PDF readers take three components for YCbCr unless an Adobe marker says
// otherwise; libjpeg also guesses RGB from component ids, which they do not.
std::string ColourRefusal(const TJpegFacts &facts) {
    if (facts.Components == 4)
        return "CMYK-Bilder passen nicht zur sRGB-Ausgabebedingung";
    if (facts.Components == 1 && facts.Space == JCS_GRAYSCALE)
        return {};
    if (facts.Components == 3 && (facts.Space == JCS_YCbCr || facts.AdobeMarker))
        return {};
    return "Das Farbmodell des Bildes ist unbekannt";
}

// A profile whose colours do not match the components would mislead the reader.
bool ProfileFits(const std::string &profile, int components) {
    cmsHPROFILE handle =
        cmsOpenProfileFromMem(profile.data(), static_cast<cmsUInt32Number>(profile.size()));
    if (!handle)
        return false;
    const cmsColorSpaceSignature space = cmsGetColorSpace(handle);
    cmsCloseProfile(handle);
    return (components == 1 && space == cmsSigGrayData) ||
           (components == 3 && space == cmsSigRgbData);
}
} // namespace

TJpegStreamHeader ReadJpegStreamHeader(const std::string &bytes) {
    TJpegStreamHeader header;
    TJpegFacts facts;
    if (!ReadFacts(bytes, facts)) {
        header.Refusal = "Die Datei ist kein lesbares JPEG-Bild";
        return header;
    }
    if (facts.Icc) {
        header.IccProfile.assign(reinterpret_cast<const char *>(facts.Icc), facts.IccLength);
        std::free(facts.Icc);
    }
    header.Width = static_cast<int>(facts.Width);
    header.Height = static_cast<int>(facts.Height);
    header.Components = facts.Components;
    if (facts.Arithmetic)
        header.Refusal = "Arithmetisch kodierte JPEG-Bilder zeigt nicht jedes PDF-Programm";
    else if (facts.Precision != 8)
        header.Refusal = "Nur JPEG-Bilder mit 8 Bit je Farbe passen in eine PDF-Datei";
    else
        header.Refusal = ColourRefusal(facts);
    if (header.Refusal.empty() && !header.IccProfile.empty() &&
        !ProfileFits(header.IccProfile, header.Components))
        header.Refusal = "Das eingebettete Farbprofil passt nicht zum Bild";
    return header;
}
