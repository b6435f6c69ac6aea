#pragma once
// The pages of a run written to files instead of a printer: a borderless page
// of the chosen paper and resolution. PDF: one file, a page per document. PNG
// and SVG: a file per document, <name>-YYYY-MM.png or .svg beside the path
// given. The temporary files of a run are made first (StageFiles), so that a
// folder that cannot be written is found before anything is drawn. No bytes
// reach the disk before Finish, which writes every file completely under its
// temporary name and only then puts them all in place: a cancelled or failed
// run leaves no half file and the old files as they were.
#include "FileBytes.h"
#include "PdfPictureDecoding.h"
#include "PdfPicturePainter.h"
#include "PictureCache.h"
#include "PictureLoader.h"
#include "PrintShopFrame.h"
#include "PrinterPort.h"
#include "SheetView.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPdfWriter;
class QSvgGenerator;
class TQtCanvas;

enum class TSheetFileFormat { Pdf, Png, Svg };

// Pictures kept while a run is written: the next two sheets' and the one drawn.
constexpr qint64 ExportPictureCacheBytes = 96LL * 1024 * 1024;

class TSheetFilePort : public TPrinterPort {
public:
    // title: the PDF's title ("Kalender 2027").
    TSheetFilePort(const QPageSize &paper, int dpi, TSheetFileFormat format,
                   const std::string &path, const std::string &title);
    ~TSheetFilePort() override;

    // Asked between the pieces of a PNG's encoding.
    void SetStopRequest(std::function<bool()> stopRequested) override {
        FStopRequested = std::move(stopRequested);
    }
    TSheetFilePort(const TSheetFilePort &) = delete;
    TSheetFilePort &operator=(const TSheetFilePort &) = delete;

    // Decodes a picture of a later sheet ahead, for its box on this page.
    void PrefetchPicture(const TPicture &picture, const TPixelBox &box) {
        FPictures.Prefetch(
            picture, QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top), FDpi);
    }
    // A PDF for the print shop: each page gets the frame's bleed and marks
    // around the paper, which is the trim size, and the sheet is laid out on
    // the trim below the binding margin. Set before the first document.
    void SetPrintShopFrame(const TPrintShopFrame &frame) { FFrame = frame; }
    // The trim size of a page in points, in the orientation of its document.
    QSizeF TrimSizePt(TOrientation orientation) const;

    // Makes the temporary files of the documents of these titles (the one
    // PDF, or a PNG or SVG per title), kept until Finish or the port's end.
    // Throws EFileError naming the file that cannot be written there.
    void StageFiles(const std::vector<std::string> &documentTitles);
    // Writes the files of the documents ended so far and gives their paths.
    // Throws EFileError naming a file that could not be written; then none of
    // this run's files is there.
    std::vector<std::string> Finish();
    // The file a document of that title goes to.
    std::string FileFor(const std::string &title) const;
    bool PrinterAvailable() const override { return true; }
    std::vector<std::string> PrinterNames() const override { return {PortName}; }
    std::string PrinterName() const override { return PortName; }
    bool SelectPrinter(const std::string &name) override { return name == PortName; }
    // The one paper of the files.
    std::vector<std::string> PapersOf(const std::string &) const override;
    std::string DefaultPaperOf(const std::string &) const override { return Paper(); }
    std::string Paper() const override;
    bool SelectPaper(const std::string &key) override { return key == Paper(); }
    TPrinterMetricsRec Metrics(TOrientation orientation) const override;
    // The files go where the path says; they are written by Finish.
    bool WritesFiles() const override { return true; }
    std::string OutputFolder() const override { return FolderOf(FPath); }
    void SetOutputFolder(const std::string &) override {}
    std::string LastOutputFile() const override { return {}; }
    bool BeginDoc(const TPrintDocument &document) override;
    // Why the last BeginDoc failed, in one sentence; empty when it did not.
    std::string RefusalReason() const override { return FRefusal; }
    bool EndDoc() override;
    void Abort() override;
    bool Printing() const override { return FPrinting; }
    TCanvas *Canvas() override;

private:
    QByteArray PdfWithJpegs(const QByteArray &pdf) const;
    static constexpr const char *PortName = "Datei";
    struct TFileBytes {
        std::string Path;
        QByteArray Bytes;
    };

    QPageLayout PageLayout(TOrientation orientation) const;
    // The PDF's page: the paper, or the print shop's page around it.
    QPageLayout PdfPageLayout(TOrientation orientation) const;
    // The print shop's marks, and the sheet moved onto the trim.
    void PlaceOnTrim();
    QSize PagePixels(TOrientation orientation) const;
    bool BeginPdfPage();
    void EndPainting();
    TStagedFile &StagedFor(const std::string &path);

    QPageSize FPaper;
    int FDpi;
    TSheetFileFormat FFormat;
    std::string FPath;
    std::string FTitle;
    std::optional<TPrintShopFrame> FFrame;
    TPrintDocument FDocument;
    bool FPrinting = false;
    std::function<bool()> FStopRequested;
    std::string FRefusal;

    QBuffer FPdfBuffer;
    std::unique_ptr<QPdfWriter> FPdf;
    QImage FImage;
    QBuffer FSvgBuffer;
    std::unique_ptr<QSvgGenerator> FSvg;
    QPainter FPainter;
    // A PDF carries pictures at most PdfPictureResolutionPpi sharp; a PNG or
    // an SVG at the resolution it is drawn at. The next sheets' pictures
    // decode on two workers while a sheet is drawn; the cache holds a few.
    TPictureCache FPictureCache{ExportPictureCacheBytes};
    TPictureLoader FPictureLoader{FPictureCache, 2,
                                  FFormat == TSheetFileFormat::Pdf ? DecodeForPdf : DecodePicture};
    TPdfPicturePainter FPictures{FFormat == TSheetFileFormat::Pdf ? PdfPictureResolutionPpi : 0,
                                 &FPictureLoader, FFormat == TSheetFileFormat::Pdf};
    std::unique_ptr<TQtCanvas> FCanvas;
    std::vector<TFileBytes> FDone;
    std::vector<TStagedFile> FStaged;
};
