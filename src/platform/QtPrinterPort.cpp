#include "QtPrinterPort.h"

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

TPrinterMetricsRec TQtPrinterPort::Metrics() {
    if (!Printing())
        Prepare();
    return Printing() ? FDocGeometry : Geometry();
}

int TQtPrinterPort::Orientation() const {
    return FPrinter->pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
}

void TQtPrinterPort::SetOrientation(int orientation) {
    if (Printing())
        return;
    FPrinter->setPageOrientation(orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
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
    const int orientation = FPrinter ? Orientation() : 0;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Qt falls back to a PDF writer when the printer cannot be used.
    if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName() != qname)
        return false;
    FPrinter = std::move(printer);
    FPdfPrinter = false;
    FCupsName = name;
    FCupsDpi = ChooseDpi(info.supportedResolutions());
    SetOrientation(orientation);
    return true;
}

void TQtPrinterPort::UsePdfPrinter() {
    const int orientation = FPrinter ? Orientation() : 0;
    FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    FPrinter->setOutputFormat(QPrinter::PdfFormat);
    FPrinter->setPageSize(QPageSize(QPageSize::A4));
    FPdfPrinter = true;
    FCupsName.clear();
    SetOrientation(orientation);
}

void TQtPrinterPort::SetTitle(const std::string &title) {
    FTitle = title;
}
void TQtPrinterPort::SetCopies(int copies) {
    FCopies = std::max(1, copies);
}
std::string TQtPrinterPort::Title() const {
    return FTitle;
}
int TQtPrinterPort::Copies() const {
    return FCopies;
}
bool TQtPrinterPort::IsPdfPrinter() const {
    return FPdfPrinter;
}

bool TQtPrinterPort::SetPaper(QPageSize::PageSizeId id) {
    if (Printing())
        return false;
    return FPrinter->setPageSize(QPageSize(id)) && FPrinter->pageLayout().pageSize().id() == id;
}

QPageSize::PageSizeId TQtPrinterPort::Paper() const {
    return FPrinter->pageLayout().pageSize().id();
}

void TQtPrinterPort::SetResolution(int dpi) {
    FDpi = std::max(0, dpi);
}

int TQtPrinterPort::Resolution() const {
    if (FDpi > 0)
        return FDpi;
    return FPdfPrinter ? PreferredDpi : FCupsDpi;
}

void TQtPrinterPort::SetPdfOutputFolder(const std::string &folder) {
    FPdfFolder = ToQString(folder);
}

std::string TQtPrinterPort::PdfOutputFolder() const {
    if (!FPdfFolder.isEmpty())
        return FromQString(FPdfFolder);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return FromQString(documents.isEmpty() ? QDir::homePath() : documents);
}

std::string TQtPrinterPort::LastOutputFile() const {
    return FLastOutputFile;
}

QPrinter *TQtPrinterPort::QtPrinter() {
    return FPrinter.get();
}

void TQtPrinterPort::Prepare() {
    FPrinter->setFullPage(true);
    FPrinter->setResolution(Resolution());
}

TPrinterMetricsRec TQtPrinterPort::Geometry() const {
    const int dpi = FPrinter->resolution();
    const QRect paper = FPrinter->paperRect(QPrinter::DevicePixel).toRect();
    if (FPdfPrinter)
        return PaperMetrics(dpi, paper.width(), paper.height(), 0, 0, 0, 0);
    // The printer's minimum margins belong to the paper as it comes, portrait.
    QPageLayout layout = FPrinter->pageLayout();
    layout.setOrientation(QPageLayout::Portrait);
    layout.setUnits(QPageLayout::Point);
    const QMarginsF m = layout.minimumMargins();
    const int left = BorderPixels(m.left(), dpi);
    const int top = BorderPixels(m.top(), dpi);
    const int right = BorderPixels(m.right(), dpi);
    const int bottom = BorderPixels(m.bottom(), dpi);
    // Landscape is turned a quarter counter-clockwise: the paper's bottom edge is on the left.
    if (FPrinter->pageLayout().orientation() == QPageLayout::Landscape)
        return PaperMetrics(dpi, paper.width(), paper.height(), bottom, left, top, right);
    return PaperMetrics(dpi, paper.width(), paper.height(), left, top, right, bottom);
}

QString TQtPrinterPort::NextPdfFile() const {
    const QDir folder(ToQString(PdfOutputFolder()));
    const QString base = SafeFileName(FTitle);
    QString path = folder.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
    return path;
}

bool TQtPrinterPort::BeginDoc() {
    if (Printing())
        return false;
    Prepare();
    FPrinter->setDocName(ToQString(FTitle));
    FPrinter->setCreator(QStringLiteral("Lorvane"));
    FDocFile.clear();
    if (FPdfPrinter) {
        const QString folder = ToQString(PdfOutputFolder());
        if (!QDir().mkpath(folder))
            return false;
        // Written under a temporary name and put in place only when complete:
        // a full disk never leaves a half file under the name.
        FDocFile = QDir(folder).filePath(
            QStringLiteral(".%1.part").arg(QFileInfo(NextPdfFile()).fileName()));
        FPrinter->setOutputFileName(FDocFile);
    } else {
        // Qt would silently write a PDF file instead when the printer or its
        // server has gone.
        if (FPrinter->outputFormat() != QPrinter::NativeFormat ||
            FPrinter->printerName() != ToQString(FCupsName) ||
            !QPrinterInfo::availablePrinterNames().contains(ToQString(FCupsName)))
            return false;
    }
    if (FPrinter->supportsMultipleCopies()) {
        FPrinter->setCopyCount(FCopies);
        FRepeats = 1;
    } else {
        FPrinter->setCopyCount(1);
        FRepeats = FCopies;
    }
    FDocGeometry = Geometry();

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
    FPainter->translate(FDocGeometry.PhysicalOffsetX, FDocGeometry.PhysicalOffsetY);
    FPainter->setClipRect(QRect(0, 0, FDocGeometry.HorzRes, FDocGeometry.VertRes));
}

bool TQtPrinterPort::NewPage() {
    if (!Printing() || !FPrinter->newPage())
        return false;
    SetupPage();
    if (FRecorder)
        FRecorder->StartPage();
    return true;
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
