#pragma once
// The print job: one print document per month, each asking the printer for the
// copies of its one page, every page drawn from the design it was given. The
// main window's print command, the exporter's printer output and the exports
// to files run it; it changes nothing but the printer's documents.
//
// A page that fails is ended (and aborted while the printer still prints) and
// the run goes on with the next month. The job keeps which months failed and
// why, so that the caller can tell the user once, after the run, instead of
// letting a twelve-month run look complete when it is not.
#include "BorderlessPicture.h"
#include "LorvaneModel.h"
#include "TitleSheet.h"
#include "YearOverview.h"

#include <functional>
#include <string>
#include <vector>

// What every sheet needs besides the design and its month: the zone of the
// moon's phase days, the locale's short weekday names, and where the busy
// cursor and messages go.
struct TSheetSource {
    const TTimeZone &Zone;
    const std::vector<std::string> &ShortWeekdayNames;
    TUiServices *Ui = nullptr;
};
TSheetSource SheetSourceOf(const TLorvaneModel &model);

struct TPrintJobParams {
    bool CurrentSheet = true; // only the displayed month
    int Year = 0;
    int MonthStart = 1;
    int MonthEnd = 12;
    int Copies = 1;
    bool Reverse = false;
    // A run that reaches December ends with the year overview.
    bool YearOverview = false;
};

// One month of a run; TitleSheetMonth is the year's title sheet,
// YearOverviewMonth its overview.
struct TRunMonth {
    int Year = 0;
    int Month = 0;
};

// The months of a run in the order they are printed; the current sheet is
// the month shown. A run from January begins with the title sheet when the
// design has one.
std::vector<TRunMonth> RunMonths(const TPrintJobParams &params, int shownYear, int shownMonth,
                                 bool titleSheet = false);

enum class TPrintFailureKind {
    NoPrinter,   // no printer at all: nothing of the run was printed
    PrinterBusy, // the printer was still printing: nothing of the run was printed
    NoSuchYear,  // a year outside 1..9999: nothing of the run was printed
    NotStarted,  // the printer refused to begin the document
    DrawFailed,  // drawing the sheet failed
    NotFinished, // the printer reported an error when the document ended
};

// One month that did not come out.
struct TPrintFailure {
    int Year = 0;
    int Month = 0;
    TPrintFailureKind Kind = TPrintFailureKind::NotStarted;
    std::string Reason; // one German sentence for the user
};

// "Kalender: 2024-03"; "Kalender: 2024-Jahr" for the year overview, so that
// its file sorts after December's.
std::string PrintDocumentTitle(int year, int month);

// One message for all failures of a run of pagesInRun months: how many, and
// which months with their reason, months of the same reason together. The
// month names are those of the sheets (January first); "\r\n" breaks lines.
std::string PrintFailureMessage(const std::vector<TPrintFailure> &failures, int pagesInRun,
                                const std::vector<std::string> &monthNames);

class TPrintJob {
public:
    TPrintJob(TPrinterPort &printer, const TDesign &design, const TSheetSource &source);
    // The model's printer and design.
    explicit TPrintJob(TLorvaneModel &model);

    // Tells which month a run is at (the window may show it), and at its end
    // the month shown before.
    std::function<void(int year, int month)> OnMonthShown;
    // Called before each document, its month shown: its place in the run
    // (1-based) and the run's length.
    std::function<void(int index, int count)> OnPageStarting;
    // Asked before each document but the first; true ends the run there (the
    // documents done stay done).
    std::function<bool()> StopRequested;
    // Asked between the drawing steps of every month: true stops the run in
    // the middle of the month, whose document is aborted (Stopped() then).
    std::function<bool()> StopWhileDrawing;
    // Called after each document with its month and whether it was printed.
    std::function<void(int year, int month, bool printed)> OnPageDone;

    // How far a borderless picture runs past the page's edges (the
    // print shop's bleed); none on a printer.
    TBleedPixels Bleed;
    // The box a sheet's picture is drawn into on that page (month 1 to 12, or
    // TitleSheetMonth), for decoding it ahead at the size it is drawn.
    TPixelBox PictureBoxOf(const TPage &page, int month) const;

    // Prints the run; the current sheet is the month shown. False when it
    // cannot start (no printer, a busy one, a year outside the calendar; the
    // months of the run are then all in Failures). A run of months ends by
    // telling the month shown, also when a page throws.
    bool PrintSheets(const TPrintJobParams &params, int shownYear, int shownMonth);
    // The month as one document; false when it failed (recorded in Failures;
    // the run goes on).
    bool PrintMonth(int year, int month);

    // Whether the last run was ended by StopRequested or StopWhileDrawing.
    bool Stopped() const { return FStopped; }
    // Documents of the last run: asked for, printed, failed.
    int PagesPlanned() const { return FPagesPlanned; }
    int PagesPrinted() const { return FPagesPrinted; }
    int PagesFailed() const { return static_cast<int>(FFailures.size()); }
    // The failed months of the last run in the order they were printed.
    const std::vector<TPrintFailure> &Failures() const { return FFailures; }

private:
    void Fail(int year, int month, TPrintFailureKind kind, const std::string &reason);
    std::string QuotedPrinterName() const;
    // The sheet onto the open document: the design laid out on its page.
    void DrawMonth(int year, int month, std::vector<std::string> &tooWide);
    // A borderless month picture's box runs on into the bleed.
    TPixelBox IntoBleed(const TPixelBox &box, const TPage &page) const;
    // Ends the month's document; a stop asked for meanwhile throws EDrawingStopped.
    bool EndMonth(int year, int month);
    // StopWhileDrawing, remembered once it said yes.
    bool StopAsked();
    // Why nothing of the run can be printed, or empty.
    std::string RunRefusal(const TPrintJobParams &params, TPrintFailureKind &kind) const;

    TPrinterPort &FPrinter;
    const TDesign &FDesign;
    TSheetSource FSource;
    int FCopies = 1;
    int FPagesPlanned = 0;
    bool FStopped = false;
    bool FStopAnswered = false;
    int FPagesPrinted = 0;
    std::vector<TPrintFailure> FFailures;
};
