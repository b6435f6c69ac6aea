#include "QtPrinterPort.h"

#include "PaperSizes.h"
#include "QtCanvas.h"
#include "QtText.h"
#include "ReplayCanvas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int PreferredDpi = 600;

// The resolution a printer offers nearest to 600 dpi (the higher one on a tie).
int ChooseDpi(const QList<int> &offered) {
    if (offered.isEmpty() || offered.contains(PreferredDpi))
        return PreferredDpi;
    int best = offered.first();
    for (int dpi : offered) {
        const int d = std::abs(dpi - PreferredDpi);
        const int b = std::abs(best - PreferredDpi);
        if (dpi > 0 && (d < b || (d == b && dpi > best)))
            best = dpi;
    }
    return best > 0 ? best : PreferredDpi;
}

// Points to device pixels, rounded up so that ink never crosses a border
// (a thousandth of a pixel is taken as exact).
int BorderPixels(qreal points, int dpi) {
    return std::max(0, static_cast<int>(std::ceil(points * dpi / 72.0 - 1e-3)));
}

// A document title as a file name: the characters file systems or shells
// choke on become spaces, runs of spaces one, no leading dot.
QString SafeFileName(const std::string &title) {
    const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    QString name = ToQString(title);
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || unsafe.contains(c))
            c = QLatin1Char(' ');
    }
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.')))
        name = name.mid(1).trimmed();
    if (name.size() > 200)
        name = name.left(200).trimmed();
    return name.isEmpty() ? QStringLiteral("Lorvane") : name;
}

} // namespace

TQtPrinterPort::TQtPrinterPort() {
    const QStringList cups = QPrinterInfo::availablePrinterNames();
    QString current = QPrinterInfo::defaultPrinterName();
    if (!cups.contains(current))
        current = cups.isEmpty() ? QString() : cups.first();
    if (current.isEmpty() || !SelectPrinter(FromQString(current)))
        UsePdfPrinter();
}

TQtPrinterPort::~TQtPrinterPort() {
    if (Printing())
        Abort();
}

bool TQtPrinterPort::PrinterAvailable() const {
    // The built-in PDF printer is always there.
    return true;
}

TPrinterMetricsRec TQtPrinterPort::Metrics(TOrientation orientation) const {
    return Printing() ? FDocGeometry : Geometry(orientation);
}

std::vector<std::string> TQtPrinterPort::PrinterNames() const {
    std::vector<std::string> names;
    for (const QString &name : QPrinterInfo::availablePrinterNames())
        names.push_back(FromQString(name));
    names.push_back(PdfPrinterName);
    return names;
}

std::string TQtPrinterPort::PrinterName() const {
    return FPdfPrinter ? std::string(PdfPrinterName) : FCupsName;
}

bool TQtPrinterPort::SelectPrinter(const std::string &name) {
    if (Printing())
        return false;
    if (name == PdfPrinterName) {
        if (!FPdfPrinter || !FPrinter)
            UsePdfPrinter();
        return true;
    }
    const QString qname = ToQString(name);
    const QPrinterInfo info = QPrinterInfo::printerInfo(qname);
    if (info.isNull())
        return false;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Qt falls back to a PDF writer when the printer cannot be used.
    if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName() != qname)
        return false;
    FPrinter = std::move(printer);
    FPdfPrinter = false;
    FCupsName = name;
    FCupsDpi = ChooseDpi(info.supportedResolutions());
    Prepare();
    return true;
}

void TQtPrinterPort::UsePdfPrinter() {
    FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    FPrinter->setOutputFormat(QPrinter::PdfFormat);
    FPrinter->setPageSize(QPageSize(QPageSize::A4));
    FPdfPrinter = true;
    FCupsName.clear();
    Prepare();
}

std::vector<std::string> TQtPrinterPort::PapersOf(const std::string &printer) const {
    std::vector<std::string> papers;
    if (printer == PdfPrinterName) {
        for (const QPageSize::PageSizeId id : BuiltInPdfPapers())
            papers.push_back(PaperKey(id));
        return papers;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(printer));
    for (const QPageSize &paper : info.supportedPageSizes()) {
        const std::string key = PaperKey(paper.id());
        if (paper.id() != QPageSize::Custom &&
            std::find(papers.begin(), papers.end(), key) == papers.end())
            papers.push_back(key);
    }
    return papers;
}

std::string TQtPrinterPort::DefaultPaperOf(const std::string &printer) const {
    if (printer == PdfPrinterName)
        return PaperKey(QPageSize::A4);
    const QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(printer));
    return info.isNull() ? std::string() : PaperKey(info.defaultPageSize().id());
}

std::string TQtPrinterPort::Paper() const {
    return PaperKey(FPrinter->pageLayout().pageSize().id());
}

bool TQtPrinterPort::SelectPaper(const std::string &key) {
    const std::optional<QPageSize::PageSizeId> id = PaperOfKey(key);
    if (Printing() || !id)
        return false;
    return FPrinter->setPageSize(QPageSize(*id)) && FPrinter->pageLayout().pageSize().id() == *id;
}

void TQtPrinterPort::SetResolution(int dpi) {
    FDpi = std::max(0, dpi);
    Prepare();
}

int TQtPrinterPort::Resolution() const {
    if (FDpi > 0)
        return FDpi;
    return FPdfPrinter ? PreferredDpi : FCupsDpi;
}

void TQtPrinterPort::SetOutputFolder(const std::string &folder) {
    FPdfFolder = ToQString(folder);
}

std::string TQtPrinterPort::OutputFolder() const {
    if (!FPdfFolder.isEmpty())
        return FromQString(FPdfFolder);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return FromQString(documents.isEmpty() ? QDir::homePath() : documents);
}

void TQtPrinterPort::Prepare() {
    FPrinter->setFullPage(true);
    FPrinter->setResolution(Resolution());
}

TPrinterMetricsRec TQtPrinterPort::Geometry(TOrientation orientation) const {
    const int dpi = FPrinter->resolution();
    // The paper and the printer's minimum margins as they come, portrait.
    QPageLayout layout = FPrinter->pageLayout();
    layout.setOrientation(QPageLayout::Portrait);
    const QSize paper = layout.fullRectPixels(dpi).size();
    const bool landscape = orientation == TOrientation::Landscape;
    const int width = landscape ? paper.height() : paper.width();
    const int height = landscape ? paper.width() : paper.height();
    if (FPdfPrinter)
        return PaperMetrics(dpi, width, height, 0, 0, 0, 0);
    layout.setUnits(QPageLayout::Point);
    const QMarginsF m = layout.minimumMargins();
    const int left = BorderPixels(m.left(), dpi);
    const int top = BorderPixels(m.top(), dpi);
    const int right = BorderPixels(m.right(), dpi);
    const int bottom = BorderPixels(m.bottom(), dpi);
    // Landscape is turned a quarter counter-clockwise: the paper's bottom edge is on the left.
    if (landscape)
        return PaperMetrics(dpi, width, height, bottom, left, top, right);
    return PaperMetrics(dpi, width, height, left, top, right, bottom);
}

QString TQtPrinterPort::NextPdfFile() const {
    const QDir folder(ToQString(OutputFolder()));
    const QString base = SafeFileName(FDocument.Title);
    QString path = folder.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

bool TQtPrinterPort::OpenPdfFile() {
    const QString folder = ToQString(OutputFolder());
    if (!QDir().mkpath(folder))
        return false;
    // Written under a temporary name and put in place only when complete: a
    // full disk never leaves a half file under the name.
    FDocFile =
        QDir(folder).filePath(QStringLiteral(".%1.part").arg(QFileInfo(NextPdfFile()).fileName()));
    FPrinter->setOutputFileName(FDocFile);
    return true;
}

bool TQtPrinterPort::BeginDoc(const TPrintDocument &document) {
    if (Printing())
        return false;
    FDocument = document;
    FDocument.Copies = std::max(1, document.Copies);
    FPrinter->setPageOrientation(document.Orientation == TOrientation::Landscape
                                     ? QPageLayout::Landscape
                                     : QPageLayout::Portrait);
    Prepare();
    FPrinter->setDocName(ToQString(FDocument.Title));
    FPrinter->setCreator(QStringLiteral("Lorvane"));
    FDocFile.clear();
    if (FPdfPrinter) {
        if (!OpenPdfFile())
            return false;
    } else if (FPrinter->outputFormat() != QPrinter::NativeFormat ||
               FPrinter->printerName() != ToQString(FCupsName) ||
               !QPrinterInfo::availablePrinterNames().contains(ToQString(FCupsName))) {
        // Qt would silently write a PDF file instead when the printer or its
        // server has gone.
        return false;
    }
    const bool copiesByPrinter = FPrinter->supportsMultipleCopies();
    FPrinter->setCopyCount(copiesByPrinter ? FDocument.Copies : 1);
    FRepeats = copiesByPrinter ? 1 : FDocument.Copies;
    FDocGeometry = Geometry(document.Orientation);

    FPainter = std::make_unique<QPainter>();
    if (!FPainter->begin(FPrinter.get())) {
        FPainter.reset();
        if (!FDocFile.isEmpty())
            QFile::remove(FDocFile);
        FDocFile.clear();
        return false;
    }
    SetupPage();
    FCanvas = std::make_unique<TQtCanvas>(*FPainter);
    if (FRepeats > 1) {
        FRecorder = std::make_unique<TReplayCanvas>(*FCanvas);
        FRecorder->StartPage();
    }
    FLastOutputFile.clear();
    return true;
}

namespace {
QString Quoted(const QString &text) {
    return QStringLiteral("„") + text + QStringLiteral("“");
}
} // namespace

std::string TQtPrinterPort::RefusalReason() const {
    if (FPdfPrinter) {
        const QString folder = ToQString(OutputFolder());
        const QString shown = Quoted(QDir::toNativeSeparators(folder));
        const QFileInfo info(folder);
        if (!info.exists())
            return FromQString(QStringLiteral("Der Ordner ") + shown +
                               QStringLiteral(" für die PDF-Dateien kann nicht angelegt werden."));
        if (!info.isDir() || !info.isWritable())
            return FromQString(QStringLiteral("In den Ordner ") + shown +
                               QStringLiteral(" kann keine PDF-Datei geschrieben werden."));
        return FromQString(QStringLiteral("Die PDF-Datei kann im Ordner ") + shown +
                           QStringLiteral(" nicht angelegt werden."));
    }
    const QString name = ToQString(FCupsName);
    if (!QPrinterInfo::availablePrinterNames().contains(name))
        return FromQString(QStringLiteral("Der Drucker ") + Quoted(name) +
                           QStringLiteral(" ist nicht erreichbar: Das Drucksystem (CUPS) kennt "
                                          "ihn nicht mehr oder läuft nicht."));
    return {}; // the job's general reason
}

bool TQtPrinterPort::PlacePdfFile() {
    QFile file(FDocFile);
    // A PDF ends with its end-of-file mark; one cut short by a full disk does not.
    const bool complete = file.open(QIODevice::ReadOnly) && file.size() > 0 &&
                          file.seek(std::max<qint64>(0, file.size() - 1024)) &&
                          file.readAll().contains("%%EOF");
    file.close();
    const QString target = NextPdfFile();
    if (!complete || !QFile::rename(FDocFile, target)) {
        QFile::remove(FDocFile);
        return false;
    }
    FLastOutputFile = FromQString(target);
    return true;
}

void TQtPrinterPort::SetupPage() {
    FPainter->resetTransform();
    FPainter->translate(FDocGeometry.PrintableLeft, FDocGeometry.PrintableTop);
    FPainter->setClipRect(QRect(0, 0, FDocGeometry.PrintableWidth, FDocGeometry.PrintableHeight));
}

bool TQtPrinterPort::EndDoc() {
    if (!Printing())
        return false;
    bool ok = true;
    if (FRecorder) {
        for (int copy = 1; copy < FRepeats && ok; ++copy) {
            for (int page = 0; page < FRecorder->PageCount() && ok; ++page) {
                ok = FPrinter->newPage();
                if (ok) {
                    SetupPage();
                    FRecorder->ReplayPage(page);
                }
            }
        }
    }
    ok = FPainter->end() && ok;
    ok = ok && FPrinter->printerState() != QPrinter::Error;
    if (FPdfPrinter)
        ok = ok ? PlacePdfFile() : (QFile::remove(FDocFile), false);
    CloseDocument();
    return ok;
}

void TQtPrinterPort::Abort() {
    if (!Printing())
        return;
    FPrinter->abort();
    FPainter->end();
    if (!FDocFile.isEmpty())
        QFile::remove(FDocFile);
    FLastOutputFile.clear();
    CloseDocument();
}

void TQtPrinterPort::CloseDocument() {
    FRecorder.reset();
    FCanvas.reset();
    FPainter.reset();
    FDocFile.clear();
    FRepeats = 1;
}

bool TQtPrinterPort::Printing() const {
    return FPainter && FPainter->isActive();
}

TCanvas *TQtPrinterPort::Canvas() {
    if (!Printing())
        return nullptr;
    if (FRecorder)
        return FRecorder.get();
    return FCanvas.get();
}
