#pragma once
// What a JPEG file's header says about embedding its bytes unchanged in a PDF
// as a DCTDecode image: size, colour components, colour profile, and the
// reason when a PDF reader could not show it as the picture decoders show it.
#include <string>

struct TJpegStreamHeader {
    int Width = 0;
    int Height = 0;
    int Components = 0;     // 1 grey, 3 colour
    std::string IccProfile; // the embedded colour profile, empty when none
    // Why the bytes cannot go into the PDF as they are (German, no full stop);
    // empty when they can.
    std::string Refusal;

    bool EmbeddableAsIs() const { return Refusal.empty(); }
};

// Reads the header only; the compressed picture data is not decoded. Never
// throws: bytes that are no JPEG give a refusal.
TJpegStreamHeader ReadJpegStreamHeader(const std::string &bytes);
