#include "SheetFilePort.h"

#include "PdfEdit.h"

#include "PaperSizes.h"
#include "Version.h"

#include "FileBytes.h"
#include "QtCanvas.h"

#include <QPdfWriter>
#include <QSvgGenerator>

namespace {
constexpr const char *Creator = "Lorvane " LORVANE_VERSION;

// "Kalender: 2024-03" gives "2024-03".
std::string MonthOfTitle(const std::string &title) {
    const std::string::size_type blank = title.rfind(' ');
    return blank == std::string::npos ? title : title.substr(blank + 1);
}
} // namespace

TSheetFilePort::TSheetFilePort(const QPageSize &paper, int dpi, TSheetFileFormat format,
                               const std::string &path, const std::string &title)
    : FPaper(paper), FDpi(dpi), FFormat(format), FPath(path), FTitle(title) {}

TSheetFilePort::~TSheetFilePort() {
    FCanvas.reset();
    if (FPainter.isActive())
        FPainter.end();
}

QPageLayout TSheetFilePort::PageLayout(TOrientation orientation) const {
    return QPageLayout(FPaper,
                       orientation == TOrientation::Landscape ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

QSize TSheetFilePort::PagePixels(TOrientation orientation) const {
    return PageLayout(orientation).fullRectPixels(FDpi).size();
}

QSizeF TSheetFilePort::TrimSizePt(TOrientation orientation) const {
    // From millimetres: Qt's sizes in points are whole ones (595 × 842 for A4).
    const QSizeF mm = PageLayout(orientation).fullRect(QPageLayout::Millimeter).size();
    return mm * 72.0 / 25.4;
}

QPageLayout TSheetFilePort::PdfPageLayout(TOrientation orientation) const {
    if (!FFrame)
        return PageLayout(orientation);
    const QSizeF media = MediaSizePt(*FFrame, TrimSizePt(orientation));
    return QPageLayout(QPageSize(media, QPageSize::Point, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

TPrinterMetricsRec TSheetFilePort::Metrics(TOrientation orientation) const {
    const QSize page = PagePixels(FPrinting ? FDocument.Orientation : orientation);
    // The binding takes the top of the trim; the sheet is laid out below it.
    const int binding = FFrame ? qRound(FFrame->BindingMm / 25.4 * FDpi) : 0;
    return PaperMetrics(FDpi, page.width(), page.height() - binding, 0, 0, 0, 0);
}

void TSheetFilePort::PlaceOnTrim() {
    if (!FFrame)
        return;
    const QSizeF trim = TrimSizePt(FDocument.Orientation);
    FPainter.resetTransform();
    DrawTrimMarks(FPainter, FDpi, *FFrame, trim);
    const double scale = FDpi / 72.0;
    const double inset = TrimInsetPt(*FFrame);
    FPainter.translate(inset * scale, (inset + PointsOfMm(FFrame->BindingMm)) * scale);
}

std::vector<std::string> TSheetFilePort::PapersOf(const std::string &) const {
    return {Paper()};
}

std::string TSheetFilePort::Paper() const {
    return PaperKey(FPaper.id());
}

std::string TSheetFilePort::FileFor(const std::string &title) const {
    if (FFormat == TSheetFileFormat::Pdf)
        return FPath;
    const std::string extension = FFormat == TSheetFileFormat::Png ? ".png" : ".svg";
    std::string base = FPath;
    const std::string::size_type slash = base.rfind('/');
    const std::string::size_type dot = base.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        base.erase(dot);
    return base + "-" + MonthOfTitle(title) + extension;
}

bool TSheetFilePort::BeginPdfPage() {
    if (FPdf) {
        FPdf->setPageLayout(PdfPageLayout(FDocument.Orientation));
        if (!FPdf->newPage())
            return false;
        PlaceOnTrim();
        return true;
    }
    FPdfBuffer.setData(QByteArray());
    if (!FPdfBuffer.open(QIODevice::WriteOnly))
        return false;
    FPdf = std::make_unique<QPdfWriter>(&FPdfBuffer);
    FPdf->setResolution(FDpi);
    FPdf->setPageLayout(PdfPageLayout(FDocument.Orientation));
    FPdf->setCreator(QString::fromUtf8(Creator));
    FPdf->setTitle(QString::fromStdString(FTitle));
    if (!FPainter.begin(FPdf.get()))
        return false;
    PlaceOnTrim();
    return true;
}

namespace {
// Takes the encoder's output piece by piece and asks between the pieces
// whether to stop; a refused piece ends the encoding as a write error.
class TStoppableBuffer : public QBuffer {
public:
    TStoppableBuffer(QByteArray *bytes, const std::function<bool()> &stopRequested)
        : QBuffer(bytes), FStopRequested(stopRequested) {}

protected:
    qint64 writeData(const char *data, qint64 length) override {
        if (FStopRequested && FStopRequested())
            return -1;
        return QBuffer::writeData(data, length);
    }

private:
    const std::function<bool()> &FStopRequested;
};
} // namespace

bool TSheetFilePort::BeginDoc(const TPrintDocument &document) {
    if (FPrinting)
        return false;
    FDocument = document;
    FCanvas.reset();
    FRefusal.clear();
    const QSize size = PagePixels(document.Orientation);
    bool begun = false;
    switch (FFormat) {
    case TSheetFileFormat::Pdf:
        begun = BeginPdfPage();
        break;
    case TSheetFileFormat::Png:
        FImage = QImage(size, QImage::Format_RGB32);
        if (FImage.isNull()) {
            FRefusal = "Ein Bild von " + std::to_string(size.width()) + " × " +
                       std::to_string(size.height()) +
                       " Pixeln ist zu groß für den Speicher; eine kleinere Auflösung hilft.";
            return false;
        }
        FImage.setDotsPerMeterX(qRound(FDpi / 0.0254));
        FImage.setDotsPerMeterY(qRound(FDpi / 0.0254));
        FImage.fill(Qt::white);
        begun = FPainter.begin(&FImage);
        break;
    case TSheetFileFormat::Svg:
        FSvgBuffer.setData(QByteArray());
        FSvgBuffer.open(QIODevice::WriteOnly);
        FSvg = std::make_unique<QSvgGenerator>();
        FSvg->setOutputDevice(&FSvgBuffer);
        FSvg->setResolution(FDpi);
        FSvg->setSize(size);
        FSvg->setViewBox(QRect(QPoint(0, 0), size));
        FSvg->setTitle(QString::fromStdString(FDocument.Title));
        FSvg->setDescription(QString::fromUtf8(Creator));
        begun = FPainter.begin(FSvg.get());
        if (begun)
            FPainter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        break;
    }
    if (!begun)
        return false;
    FCanvas = std::make_unique<TQtCanvas>(FPainter);
    FCanvas->SetPicturePainter(&FPictures);
    FPrinting = true;
    return true;
}

void TSheetFilePort::EndPainting() {
    FCanvas.reset();
    if (FPainter.isActive())
        FPainter.end();
}

bool TSheetFilePort::EndDoc() {
    if (!FPrinting)
        return false;
    FPrinting = false;
    if (FFormat == TSheetFileFormat::Pdf)
        return true; // the file ends with the run
    EndPainting();
    QByteArray bytes;
    if (FFormat == TSheetFileFormat::Png) {
        TStoppableBuffer buffer(&bytes, FStopRequested);
        buffer.open(QIODevice::WriteOnly);
        if (!FImage.save(&buffer, "PNG"))
            return false;
    } else {
        FSvg.reset();
        bytes = FSvgBuffer.data();
        FSvgBuffer.close();
    }
    FDone.push_back({FileFor(FDocument.Title), bytes});
    return true;
}

void TSheetFilePort::Abort() {
    // A page that went wrong is not kept; for a PDF the caller drops the run.
    FPrinting = false;
    if (FFormat != TSheetFileFormat::Pdf)
        EndPainting();
}

TCanvas *TSheetFilePort::Canvas() {
    return FPrinting ? FCanvas.get() : nullptr;
}

TStagedFile &TSheetFilePort::StagedFor(const std::string &path) {
    for (TStagedFile &file : FStaged)
        if (file.Path() == path)
            return file;
    FStaged.emplace_back(path);
    return FStaged.back();
}

void TSheetFilePort::StageFiles(const std::vector<std::string> &documentTitles) {
    for (const std::string &title : documentTitles)
        StagedFor(FileFor(title));
}

// The stand-ins of JPEGs drawn as they are get their files' bytes.
QByteArray TSheetFilePort::PdfWithJpegs(const QByteArray &pdf) const {
    if (!FPictures.DrewJpegsAsIs())
        return pdf;
    TPdfEdit edit = TPdfEdit::FromBytes(pdf.toStdString(), FPath);
    FPictures.EmbedJpegs(edit);
    const std::string bytes = edit.Bytes();
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::vector<std::string> TSheetFilePort::Finish() {
    if (FFormat == TSheetFileFormat::Pdf && FPdf) {
        EndPainting();
        FPdf.reset();
        FPdfBuffer.close();
        FDone.push_back({FPath, PdfWithJpegs(FPdfBuffer.data())});
    }
    std::vector<std::string> written;
    for (const TFileBytes &file : FDone) {
        StagedFor(file.Path).Write(file.Bytes.toStdString());
        written.push_back(file.Path);
    }
    for (const std::string &path : written)
        StagedFor(path).Commit();
    FDone.clear();
    FStaged.clear();
    return written;
}
