#include "JpegPassThrough.h"

#include "FileBytes.h"
#include "JpegPlaceholder.h"
#include "JpegStreamHeader.h"
#include "PdfEdit.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>

#include <memory>
#include <optional>
#include <set>

namespace {
struct TJpegFile {
    std::string Path;
    // Shared with qpdf until the file is written, never copied: twelve
    // full-page photos are tens of megabytes.
    std::shared_ptr<const std::string> Bytes;
    TJpegStreamHeader Header;
};

TJpegFile LoadJpeg(const TJpegSource &source) {
    TJpegFile jpeg{source.Name,
                   source.Bytes ? source.Bytes
                                : std::make_shared<const std::string>(ReadFileBytes(source.Name)),
                   {}};
    jpeg.Header = ReadJpegStreamHeader(*jpeg.Bytes);
    if (!jpeg.Header.EmbeddableAsIs())
        throw EFileError("Das Bild\r\n" + source.Name +
                         "\r\nkann nicht unverändert in eine PDF-Datei übernommen werden: " +
                         jpeg.Header.Refusal + ".");
    return jpeg;
}

bool HasInteger(QPDFObjectHandle dict, const char *key, int value) {
    QPDFObjectHandle number = dict.getKey(key);
    return number.isInteger() && number.getIntValue() == value;
}

// The JPEG's own profile says what its colours mean; without one they are
// taken as sRGB (or grey), which the print shop's output intent also assumes.
QPDFObjectHandle ColourSpaceOf(QPDF &pdf, const TJpegStreamHeader &jpeg) {
    const char *device = jpeg.Components == 1 ? "/DeviceGray" : "/DeviceRGB";
    if (jpeg.IccProfile.empty())
        return QPDFObjectHandle::newName(device);
    QPDFObjectHandle profile = pdf.newStream(jpeg.IccProfile);
    profile.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(jpeg.Components));
    profile.getDict().replaceKey("/Alternate", QPDFObjectHandle::newName(device));
    return QPDFObjectHandle::newArray({QPDFObjectHandle::newName("/ICCBased"), profile});
}

void PutJpeg(QPDF &pdf, QPDFObjectHandle image, const TJpegFile &jpeg) {
    QPDFObjectHandle dict = QPDFObjectHandle::newDictionary();
    dict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    dict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(jpeg.Header.Width));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(jpeg.Header.Height));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    dict.replaceKey("/ColorSpace", ColourSpaceOf(pdf, jpeg.Header));
    image.replaceDict(dict);
    image.replaceStreamData(
        [bytes = jpeg.Bytes](Pipeline *out) {
            out->write(reinterpret_cast<const unsigned char *>(bytes->data()), bytes->size());
            out->finish();
        },
        QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
}

// ICC profiles of version 4 came with PDF 1.5 and 1.6; the print shop's
// PDF/X-4 is 1.6 as well.
bool NeedsNewerPdf(const TJpegFile &jpeg) {
    return jpeg.Header.IccProfile.size() > 8 &&
           static_cast<unsigned char>(jpeg.Header.IccProfile[8]) >= 4;
}

[[noreturn]] void FailUnknownId(const TPdfEdit &pdf, int id) {
    throw EFileError("Die PDF-Datei\r\n" + pdf.Name() + "\r\nenthält einen Platzhalter (Nr. " +
                     std::to_string(id) + "), zu dem kein Foto angegeben ist.");
}

[[noreturn]] void FailNotDrawn(const TPdfEdit &pdf, const std::string &jpeg) {
    throw EFileError("Das Bild\r\n" + jpeg + "\r\nist in der PDF-Datei\r\n" + pdf.Name() +
                     "\r\nnicht gezeichnet worden.");
}
} // namespace

// Only an image that looks like Qt's lossless picture of the stand-in's size
// is decoded.
std::optional<int> JpegPlaceholderIdIn(QPDFObjectHandle object) {
    if (!object.isStream())
        return std::nullopt;
    QPDFObjectHandle dict = object.getDict();
    if (!dict.getKey("/Subtype").isNameAndEquals("/Image") ||
        !dict.getKey("/Filter").isNameAndEquals("/FlateDecode") ||
        !dict.getKey("/ColorSpace").isNameAndEquals("/DeviceRGB") ||
        !HasInteger(dict, "/BitsPerComponent", 8) ||
        !HasInteger(dict, "/Width", JpegPlaceholderWidth) ||
        !HasInteger(dict, "/Height", JpegPlaceholderHeight))
        return std::nullopt;
    const std::shared_ptr<Buffer> pixels = object.getStreamData(qpdf_dl_generalized);
    return JpegPlaceholderId(
        JpegPlaceholderWidth, JpegPlaceholderHeight,
        std::string(reinterpret_cast<const char *>(pixels->getBuffer()), pixels->getSize()));
}

void EmbedJpegsAsIs(TPdfEdit &pdf, const std::map<int, std::string> &jpegById) {
    std::map<int, TJpegSource> sources;
    for (const auto &[id, path] : jpegById)
        sources.emplace(id, TJpegSource{path, nullptr});
    EmbedJpegsAsIs(pdf, sources);
}

void EmbedJpegsAsIs(TPdfEdit &pdf, const std::map<int, TJpegSource> &jpegById) {
    std::map<int, TJpegFile> jpegs;
    for (const auto &[id, source] : jpegById)
        jpegs.emplace(id, LoadJpeg(source));
    // Found first and replaced after, so that a stand-in without a JPEG leaves
    // the document as it was.
    std::vector<std::pair<QPDFObjectHandle, const TJpegFile *>> found;
    std::set<int> drawn;
    pdf.Change([&](QPDF &document) {
        for (QPDFObjectHandle object : document.getAllObjects())
            if (const std::optional<int> id = JpegPlaceholderIdIn(object)) {
                const auto jpeg = jpegs.find(*id);
                if (jpeg == jpegs.end())
                    FailUnknownId(pdf, *id);
                found.emplace_back(object, &jpeg->second);
                drawn.insert(*id);
            }
    });
    for (const auto &[id, jpeg] : jpegs)
        if (!drawn.count(id))
            FailNotDrawn(pdf, jpeg.Path);
    pdf.Change([&](QPDF &document) {
        for (auto &[image, jpeg] : found) {
            PutJpeg(document, image, *jpeg);
            if (NeedsNewerPdf(*jpeg))
                pdf.RequireVersion("1.6");
        }
    });
}

void EmbedJpegsAsIs(const std::string &pdfPath, const std::map<int, std::string> &jpegById) {
    RewritePdfFile(pdfPath, [&](TPdfEdit &pdf) { EmbedJpegsAsIs(pdf, jpegById); });
}
