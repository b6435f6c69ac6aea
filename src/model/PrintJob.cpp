#include "PrintJob.h"

#include "DrawPrimitives.h"
#include "SheetRenderer.h"
#include "StoppableCanvas.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {
std::string TwoDigits(int value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

std::string MonthText(int year, int month, const std::vector<std::string> &monthNames) {
    if (month == TitleSheetMonth)
        return "Titelblatt " + std::to_string(year);
    if (month == YearOverviewMonth)
        return "Jahresübersicht " + std::to_string(year);
    const bool named = month >= 1 && month <= static_cast<int>(monthNames.size()) &&
                       !monthNames[month - 1].empty();
    return (named ? monthNames[month - 1] : TwoDigits(month)) + " " + std::to_string(year);
}
} // namespace

std::string PrintDocumentTitle(int year, int month) {
    return "Kalender: " + std::to_string(year) + "-" +
           (month == YearOverviewMonth ? std::string("Jahr") : TwoDigits(month));
}

std::string PrintFailureMessage(const std::vector<TPrintFailure> &failures, int pagesInRun,
                                const std::vector<std::string> &monthNames) {
    if (failures.empty())
        return {};
    const int failed = static_cast<int>(failures.size());
    const int total = std::max(pagesInRun, failed);
    std::string text;
    if (total == 1)
        text = "Das Kalenderblatt konnte nicht gedruckt werden:";
    else if (failed == total)
        text = "Keines der " + std::to_string(total) + " Kalenderblätter konnte gedruckt werden:";
    else
        text = std::to_string(failed) + " von " + std::to_string(total) + " Kalenderblättern " +
               (failed == 1 ? "konnte" : "konnten") + " nicht gedruckt werden:";

    // Months of the same reason together, the reasons in the order they came.
    std::vector<std::string> reasons;
    std::vector<std::string> months;
    for (const TPrintFailure &failure : failures) {
        const std::string month = MonthText(failure.Year, failure.Month, monthNames);
        std::size_t i = 0;
        while (i < reasons.size() && reasons[i] != failure.Reason)
            ++i;
        if (i == reasons.size()) {
            reasons.push_back(failure.Reason);
            months.push_back(month);
        } else {
            months[i] += ", " + month;
        }
    }
    for (std::size_t i = 0; i < reasons.size(); ++i)
        text += "\r\n\r\n" + months[i] + ":\r\n" + reasons[i];
    return text;
}

TSheetSource SheetSourceOf(const TLorvaneModel &model) {
    return {model.Clock().Zone(), model.Locale().ShortWeekdayNames, model.Ui()};
}

TPrintJob::TPrintJob(TPrinterPort &printer, const TDesign &design, const TSheetSource &source)
    : FPrinter(printer), FDesign(design), FSource(source) {}

TPrintJob::TPrintJob(TLorvaneModel &model)
    : TPrintJob(model.Printer(), model.Design, SheetSourceOf(model)) {}

std::string TPrintJob::QuotedPrinterName() const {
    return "„" + FPrinter.PrinterName() + "“";
}

void TPrintJob::Fail(int year, int month, TPrintFailureKind kind, const std::string &reason) {
    FFailures.push_back({year, month, kind, reason});
}

std::vector<TRunMonth> RunMonths(const TPrintJobParams &params, int shownYear, int shownMonth,
                                 bool titleSheet) {
    if (params.CurrentSheet)
        return {{shownYear, shownMonth}};
    std::vector<TRunMonth> months;
    if (titleSheet && params.MonthStart == 1)
        months.push_back({params.Year, TitleSheetMonth});
    for (int month = params.MonthStart; month <= params.MonthEnd; ++month)
        months.push_back({params.Year, month});
    if (params.YearOverview && params.MonthEnd == 12)
        months.push_back({params.Year, YearOverviewMonth});
    if (params.Reverse)
        std::reverse(months.begin(), months.end());
    return months;
}

std::string TPrintJob::RunRefusal(const TPrintJobParams &params, TPrintFailureKind &kind) const {
    if (!FPrinter.PrinterAvailable()) {
        kind = TPrintFailureKind::NoPrinter;
        return "Es ist kein Drucker eingerichtet.";
    }
    if (FPrinter.Printing()) {
        kind = TPrintFailureKind::PrinterBusy;
        return "Der Drucker " + QuotedPrinterName() + " druckt gerade einen anderen Auftrag.";
    }
    if (!params.CurrentSheet && (params.Year < MinYear || params.Year > MaxYear)) {
        kind = TPrintFailureKind::NoSuchYear;
        return "Das Jahr " + std::to_string(params.Year) +
               " gibt es im Kalender nicht; er reicht von 1 bis 9999.";
    }
    return {};
}

bool TPrintJob::PrintSheets(const TPrintJobParams &params, int shownYear, int shownMonth) {
    FPagesPrinted = 0;
    FStopped = false;
    FFailures.clear();
    const std::vector<TRunMonth> months =
        RunMonths(params, shownYear, shownMonth, FDesign.Pictures.HasTitleSheet());
    const int n = static_cast<int>(months.size());
    FPagesPlanned = n;

    // A run that cannot start prints nothing; the user still learns which months are missing.
    TPrintFailureKind kind = TPrintFailureKind::NotStarted;
    const std::string refusal = RunRefusal(params, kind);
    if (!refusal.empty()) {
        for (const TRunMonth &month : months)
            Fail(month.Year, month.Month, kind, refusal);
        return false;
    }
    const auto show = [this, &params](int year, int month) {
        // The window has no title sheet or overview to show; it keeps the month it has.
        if (!params.CurrentSheet && OnMonthShown && month >= 1 && month <= 12)
            OnMonthShown(year, month);
    };
    FCopies = params.Copies;
    try {
        for (int i = 1; i <= n; ++i) {
            if (i > 1 && StopRequested && StopRequested()) {
                FStopped = true;
                break;
            }
            const TRunMonth &month = months[static_cast<std::size_t>(i - 1)];
            // The window shows the month before its progress is announced.
            show(month.Year, month.Month);
            if (OnPageStarting)
                OnPageStarting(i, n);
            PrintMonth(month.Year, month.Month);
            if (FStopped)
                break;
        }
    } catch (...) {
        show(shownYear, shownMonth);
        throw;
    }
    show(shownYear, shownMonth);
    return true;
}

// The layout takes a borderless picture to the printable edge; the print
// shop's page adds the bleed.
TPixelBox TPrintJob::IntoBleed(const TPixelBox &box, const TPage &page) const {
    if (!FDesign.Pictures.Borderless)
        return box;
    return BorderlessPictureBox(box, PrintableArea(page, TSheetGeometry{}, true),
                                FDesign.Pictures.Place, Bleed);
}

TPixelBox TPrintJob::PictureBoxOf(const TPage &page, int month) const {
    TDesign laidOut = FDesign;
    RaiseMarginsToBorders(laidOut.Settings, page);
    if (month == TitleSheetMonth) {
        TTitleSheetView title = TitleSheetOf(laidOut, page, PrinterSurface(page));
        title.Bleed = Bleed;
        return TitleSheetBoxes(title).Picture;
    }
    return IntoBleed(MonthPictureBox(laidOut, page, PrinterSurface(page)), page);
}

void TPrintJob::DrawMonth(int year, int month, std::vector<std::string> &tooWide) {
    const TPage page(FPrinter.Metrics(FDesign.Orientation));
    // Nothing is drawn where this printer cannot reach.
    TDesign laidOut = FDesign;
    RaiseMarginsToBorders(laidOut.Settings, page);
    TCanvas *canvas = FPrinter.Canvas();
    if (!canvas)
        throw std::runtime_error("Der Drucker bietet keine Zeichenfläche an.");
    if (month == TitleSheetMonth) {
        TTitleSheetView title = TitleSheetOf(laidOut, page, PrinterSurface(page));
        title.Bleed = Bleed;
        DrawTitleSheet(*canvas, title);
        return;
    }
    if (month == YearOverviewMonth) {
        DrawYearOverview(*canvas,
                         {laidOut.Settings, page, PrinterSurface(page), FDesign.MonthNames,
                          FSource.ShortWeekdayNames, FDesign.Holidays, FDesign.Ranges, year});
        return;
    }
    TSheetView sheet = SheetOf(laidOut, page, PrinterSurface(page), FSource.ShortWeekdayNames,
                               FSource.Zone, year, month);
    sheet.TooWideTexts = &tooWide;
    sheet.PictureBox = IntoBleed(sheet.PictureBox, page);
    if (!StopWhileDrawing) {
        DrawSheet(*canvas, sheet);
        return;
    }
    TStoppableCanvas stoppable(*canvas, [this] { return StopAsked(); });
    DrawSheet(stoppable, sheet);
}

bool TPrintJob::StopAsked() {
    FStopAnswered = FStopAnswered || (StopWhileDrawing && StopWhileDrawing());
    return FStopAnswered;
}

bool TPrintJob::EndMonth(int year, int month) {
    if (StopWhileDrawing)
        FPrinter.SetStopRequest([this] { return StopAsked(); });
    const bool ok = FPrinter.EndDoc();
    FPrinter.SetStopRequest(nullptr);
    if (!ok && FStopAnswered)
        throw EDrawingStopped();
    if (!ok)
        Fail(year, month, TPrintFailureKind::NotFinished,
             "Der Drucker " + QuotedPrinterName() +
                 " hat beim Abschließen des Druckauftrags einen Fehler gemeldet.");
    return ok;
}

bool TPrintJob::PrintMonth(int year, int month) {
    std::vector<std::string> tooWide;
    bool ok = false;
    {
        TBusyCursor busy(FSource.Ui);
        try {
            if (!FPrinter.BeginDoc(
                    {PrintDocumentTitle(year, month), FCopies, FDesign.Orientation})) {
                std::string reason = FPrinter.RefusalReason();
                if (reason.empty())
                    reason = "Der Drucker " + QuotedPrinterName() +
                             " war nicht erreichbar oder hat den Druckauftrag abgelehnt.";
                Fail(year, month, TPrintFailureKind::NotStarted, reason);
            } else {
                FStopAnswered = false;
                DrawMonth(year, month, tooWide);
                ok = EndMonth(year, month);
            }
        } catch (const EDrawingStopped &) {
            // Asked for, so no failure: the run ends with this month unprinted.
            FStopped = true;
        } catch (const std::exception &error) {
            Fail(year, month, TPrintFailureKind::DrawFailed,
                 std::string("Beim Zeichnen des Kalenderblatts trat ein Fehler auf: ") +
                     error.what());
        } catch (...) {
            Fail(year, month, TPrintFailureKind::DrawFailed,
                 "Beim Zeichnen des Kalenderblatts trat ein unbekannter Fehler auf.");
        }
        // A half-drawn sheet is thrown away rather than delivered as if it were whole.
        if (!ok && FPrinter.Printing())
            FPrinter.Abort();
    }
    // A sheet given up half-way has nothing to warn about.
    if (!FStopped)
        ShowTextWarnings(FSource.Ui, tooWide);
    if (ok)
        ++FPagesPrinted;
    if (OnPageDone)
        OnPageDone(year, month, ok);
    return ok;
}
