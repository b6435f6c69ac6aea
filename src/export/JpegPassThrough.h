#pragma once
// JPEG files put into a PDF as they are: no decoding, no second compression,
// the photo's own bytes. The drawing code draws a stand-in (JpegPlaceholder)
// for each; this pass then gives each stand-in its JPEG file's bytes.
#include <qpdf/QPDFObjectHandle.hh>

#include <map>
#include <memory>
#include <optional>
#include <string>

class TPdfEdit;

// A JPEG for a stand-in: a file's bytes, or bytes made while the pages were
// drawn (then Name is the picture's file, for messages).
struct TJpegSource {
    std::string Name;
    std::shared_ptr<const std::string> Bytes; // null: read the file Name
};

// jpegById: for each stand-in's id, the JPEG file whose bytes replace it. The
// image then is DCTDecode with the JPEG's size and colours (DeviceRGB,
// DeviceGray, or ICCBased with the JPEG's own colour profile). Throws
// EFileError naming a JPEG that cannot be read or embedded unchanged (see
// TJpegStreamHeader), a stand-in without a JPEG, or a JPEG without a stand-in; all
// JPEGs are read and all stand-ins found before the first is replaced.
void EmbedJpegsAsIs(TPdfEdit &pdf, const std::map<int, TJpegSource> &jpegById);
void EmbedJpegsAsIs(TPdfEdit &pdf, const std::map<int, std::string> &jpegById);
// The same on a file, which is replaced only once the new one is complete.
void EmbedJpegsAsIs(const std::string &pdfPath, const std::map<int, std::string> &jpegById);

// The id of the stand-in that object is; nothing for any other object.
std::optional<int> JpegPlaceholderIdIn(QPDFObjectHandle object);
