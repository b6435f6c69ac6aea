#include "PrintShopPdf.h"

#include "FileBytes.h"
#include "PdfEdit.h"
#include "PdfXmp.h"
#include "PrintShopPreflight.h"
#include "SrgbProfile.h"

#include <QUuid>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace {
using TRect = QPDFObjectHandle::Rectangle;

// Boxes may touch the paper's edge; a hundredth of a point covers rounding.
constexpr double Slack = 0.01;

[[noreturn]] void Refuse(const TPdfEdit &pdf, const std::string &why) {
    throw EFileError("Die PDF-Datei\r\n" + pdf.Name() +
                     "\r\nkann so nicht in die Druckerei: " + why);
}

bool Inside(const TRect &inner, const TRect &outer) {
    return inner.llx >= outer.llx - Slack && inner.lly >= outer.lly - Slack &&
           inner.urx <= outer.urx + Slack && inner.ury <= outer.ury + Slack &&
           inner.llx < inner.urx && inner.lly < inner.ury;
}

// PDF counts upwards from the paper's lower left corner.
TRect OnPaper(const TPdfBox &box, const TRect &paper) {
    return {paper.llx + box.Left, paper.ury - box.Top - box.Height,
            paper.llx + box.Left + box.Width, paper.ury - box.Top};
}

void SetBoxes(const TPdfEdit &pdf, QPDFPageObjectHelper page, int number, const TPageBoxes &boxes) {
    const TRect paper = page.getMediaBox().getArrayAsRectangle();
    const TRect trim = OnPaper(boxes.Trim, paper);
    const TRect bleed = OnPaper(boxes.Bleed, paper);
    const std::string onPage = "Auf Seite " + std::to_string(number);
    if (!Inside(bleed, paper))
        Refuse(pdf, onPage + " reicht der Anschnitt über das Papier hinaus.");
    if (!Inside(trim, bleed))
        Refuse(pdf, onPage + " liegt das Endformat nicht im Anschnitt.");
    QPDFObjectHandle dict = page.getObjectHandle();
    dict.replaceKey("/TrimBox", QPDFObjectHandle::newFromRectangle(trim));
    dict.replaceKey("/BleedBox", QPDFObjectHandle::newFromRectangle(bleed));
}

void SetInfo(QPDF &pdf, const TPdfInfo &info) {
    QPDFObjectHandle trailer = pdf.getTrailer();
    if (!trailer.getKey("/Info").isDictionary())
        trailer.replaceKey("/Info", pdf.makeIndirectObject(QPDFObjectHandle::newDictionary()));
    QPDFObjectHandle dict = trailer.getKey("/Info");
    const std::string date = PdfDateOf(info.Made, info.UtcOffsetSeconds);
    dict.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(info.Title));
    dict.replaceKey("/Creator", QPDFObjectHandle::newUnicodeString(info.Creator));
    dict.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(info.Producer));
    dict.replaceKey("/CreationDate", QPDFObjectHandle::newString(date));
    dict.replaceKey("/ModDate", QPDFObjectHandle::newString(date));
    dict.replaceKey("/Trapped", QPDFObjectHandle::newName("/False"));
    dict.replaceKey("/GTS_PDFXVersion", QPDFObjectHandle::newString("PDF/X-4"));
}

std::string NewUuid() {
    return "uuid:" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
}

void SetMetadata(QPDF &pdf, const TPdfInfo &info) {
    QPDFObjectHandle xmp = pdf.newStream(PrintShopXmp(info, NewUuid(), NewUuid()));
    xmp.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    xmp.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    pdf.getRoot().replaceKey("/Metadata", xmp);
}

// The colours of the file are meant as sRGB, which the print shop converts to
// its own press.
void SetOutputIntent(QPDF &pdf) {
    QPDFObjectHandle profile = pdf.newStream(SrgbIccProfile());
    profile.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(3));
    QPDFObjectHandle intent = QPDFObjectHandle::parse(
        "<< /Type /OutputIntent /S /GTS_PDFX /OutputCondition (sRGB)"
        " /OutputConditionIdentifier (sRGB IEC61966-2.1) /RegistryName (http://www.color.org)"
        " /Info (sRGB IEC61966-2.1) >>");
    intent.replaceKey("/DestOutputProfile", profile);
    pdf.getRoot().replaceKey("/OutputIntents",
                             QPDFObjectHandle::newArray({pdf.makeIndirectObject(intent)}));
}
} // namespace

void FinishPrintShopPdf(TPdfEdit &pdf, const std::vector<TPageBoxes> &boxes, const TPdfInfo &info) {
    pdf.Change([&](QPDF &document) {
        const std::vector<std::string> problems = PrintShopProblems(document);
        if (!problems.empty()) {
            std::string list;
            for (const std::string &problem : problems)
                list += "\r\n" + problem;
            Refuse(pdf, list);
        }
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(document).getAllPages();
        if (pages.size() != boxes.size())
            Refuse(pdf, "Sie hat " + std::to_string(pages.size()) +
                            " Seiten, Endformate sind für " + std::to_string(boxes.size()) +
                            " angegeben.");
        for (std::size_t i = 0; i < pages.size(); ++i)
            SetBoxes(pdf, pages[i], static_cast<int>(i) + 1, boxes[i]);
        SetInfo(document, info);
        SetMetadata(document, info);
        SetOutputIntent(document);
    });
    pdf.RequireVersion("1.6"); // PDF/X-4
}

void FinishPrintShopPdf(const std::string &path, const std::vector<TPageBoxes> &boxes,
                        const TPdfInfo &info) {
    RewritePdfFile(path, [&](TPdfEdit &pdf) { FinishPrintShopPdf(pdf, boxes, info); });
}
