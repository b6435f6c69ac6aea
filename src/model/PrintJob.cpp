#include "PrintJob.h"

#include "DrawPrimitives.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {
std::string TwoDigits(int value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

std::string MonthText(int year, int month, const std::vector<std::string> &monthNames) {
    const bool named = month >= 1 && month <= static_cast<int>(monthNames.size()) &&
                       !monthNames[month - 1].empty();
    return (named ? monthNames[month - 1] : TwoDigits(month)) + " " + std::to_string(year);
}
} // namespace

std::string PrintDocumentTitle(int year, int month) {
    return "Kalender: " + std::to_string(year) + "-" + TwoDigits(month);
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

void TPrintJob::ShowGridDate() {
    FModel.SetPickerDate(FModel.Calendar.CalendarGrid.GridDate());
    FModel.DateChanged();
    if (OnMonthShown)
        OnMonthShown();
}

std::string TPrintJob::QuotedPrinterName() const {
    return "„" + FModel.Printer().PrinterName() + "“";
}

void TPrintJob::Fail(int year, int month, TPrintFailureKind kind, const std::string &reason) {
    FFailures.push_back({year, month, kind, reason});
}

std::vector<TRunMonth> RunMonths(const TPrintJobParams &params, int shownYear, int shownMonth) {
    if (params.CurrentSheet)
        return {{shownYear, shownMonth}};
    std::vector<TRunMonth> months;
    for (int month = params.MonthStart; month <= params.MonthEnd; ++month)
        months.push_back({params.Year, month});
    if (params.Reverse)
        std::reverse(months.begin(), months.end());
    return months;
}

bool TPrintJob::PrintSheets(const TPrintJobParams &params) {
    FPagesPrinted = 0;
    FStopped = false;
    FFailures.clear();
    TPrinterPort &printer = FModel.Printer();
    TMonthGrid &grid = FModel.Calendar.CalendarGrid;
    const std::vector<TRunMonth> months =
        RunMonths(params, grid.GetGridYear(), grid.GetGridMonth());
    const int n = static_cast<int>(months.size());
    FPagesPlanned = n;

    // A run that cannot start prints nothing; the user still learns which months are missing.
    const auto failRun = [&](TPrintFailureKind kind, const std::string &reason) {
        for (const TRunMonth &month : months)
            Fail(month.Year, month.Month, kind, reason);
        return false;
    };
    if (!printer.PrinterAvailable())
        return failRun(TPrintFailureKind::NoPrinter, "Es ist kein Drucker eingerichtet.");
    if (printer.Printing())
        return failRun(TPrintFailureKind::PrinterBusy, "Der Drucker " + QuotedPrinterName() +
                                                           " druckt gerade einen anderen Auftrag.");
    // The grid would keep its year and the run print the wrong one.
    if (!params.CurrentSheet && (params.Year < 1 || params.Year > 9999))
        return failRun(TPrintFailureKind::NoSuchYear,
                       "Das Jahr " + std::to_string(params.Year) +
                           " gibt es im Kalender nicht; er reicht von 1 bis 9999.");

    const TCivilDate remembered = DecodeDate(grid.GridDate());
    const auto restore = [&] {
        if (params.CurrentSheet)
            return;
        grid.SetGridYear(remembered.Year);
        grid.SetGridMonth(remembered.Month);
        grid.SetGridDay(remembered.Day);
        ShowGridDate();
    };
    if (!params.CurrentSheet) {
        grid.SetGridDay(1);
        grid.SetGridYear(params.Year);
    }
    printer.SetCopies(params.Copies);
    printer.SetOrientation(FModel.Orientation);
    try {
        for (int i = 1; i <= n; ++i) {
            if (i > 1 && StopRequested && StopRequested()) {
                FStopped = true;
                break;
            }
            // The window shows the month before its progress is announced.
            if (!params.CurrentSheet) {
                grid.SetGridMonth(months[static_cast<std::size_t>(i - 1)].Month);
                ShowGridDate();
            }
            if (OnPageStarting)
                OnPageStarting(i, n);
            PrintOnePage();
        }
    } catch (...) {
        // Whatever broke the run, the window shows the month it showed before.
        restore();
        throw;
    }
    restore();
    return true;
}

bool TPrintJob::PrintOnePage() {
    TMonthGrid &grid = FModel.Calendar.CalendarGrid;
    const int year = grid.GetGridYear();
    const int month = grid.GetGridMonth();
    TPrinterPort &printer = FModel.Printer();
    std::vector<std::string> tooWide;
    bool ok = false;
    {
        TBusyCursor busy(FModel.Ui());
        printer.SetTitle(PrintDocumentTitle(year, month));
        try {
            if (!printer.BeginDoc()) {
                std::string reason = DescribeRefusal ? DescribeRefusal() : std::string();
                if (reason.empty())
                    reason = "Der Drucker " + QuotedPrinterName() +
                             " war nicht erreichbar oder hat den Druckauftrag abgelehnt.";
                Fail(year, month, TPrintFailureKind::NotStarted, reason);
            } else {
                FModel.RefreshSheet(true);
                TCanvas *canvas = printer.Canvas();
                if (!canvas)
                    throw std::runtime_error("Der Drucker bietet keine Zeichenfläche an.");
                DrawSheet(*canvas, FModel.SheetView(true, &tooWide));
                ok = printer.EndDoc();
                if (!ok)
                    Fail(year, month, TPrintFailureKind::NotFinished,
                         "Der Drucker " + QuotedPrinterName() +
                             " hat beim Abschließen des Druckauftrags einen Fehler gemeldet.");
            }
        } catch (const std::exception &error) {
            Fail(year, month, TPrintFailureKind::DrawFailed,
                 std::string("Beim Zeichnen des Kalenderblatts trat ein Fehler auf: ") +
                     error.what());
        } catch (...) {
            Fail(year, month, TPrintFailureKind::DrawFailed,
                 "Beim Zeichnen des Kalenderblatts trat ein unbekannter Fehler auf.");
        }
        // A half-drawn sheet is thrown away rather than delivered as if it were whole.
        if (!ok && printer.Printing())
            printer.Abort();
    }
    ShowTextWarnings(FModel.Ui(), tooWide);
    if (ok)
        ++FPagesPrinted;
    if (OnPageDone)
        OnPageDone(year, month, ok);
    return ok;
}
