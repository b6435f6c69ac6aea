#include "PrintJob.h"

#include "DrawPrimitives.h"

#include <cstdio>

std::string PrintDocumentTitle(int year, int month) {
    char text[32];
    std::snprintf(text, sizeof text, "Kalender: %d-%02d", year, month);
    return text;
}

void TPrintJob::ShowGridDate() {
    FModel.SetPickerDate(FModel.Calendar.CalendarGrid.GridDate());
    FModel.DateChanged();
    if (OnMonthShown)
        OnMonthShown();
}

bool TPrintJob::PrintSheets(const TPrintJobParams &params) {
    FPagesPrinted = FPagesFailed = 0;
    FModel.Layout.LayoutValid = false;
    TPrinterPort &printer = FModel.Printer();
    if (!printer.PrinterAvailable() || printer.Printing())
        return false;
    TMonthGrid &grid = FModel.Calendar.CalendarGrid;
    const TCivilDate remembered = DecodeDate(grid.GridDate());
    if (!params.CurrentSheet) {
        grid.SetGridDay(1);
        grid.SetGridYear(params.Year);
    }
    const int n = params.CurrentSheet ? 1 : params.MonthEnd - params.MonthStart + 1;
    printer.SetCopies(params.Copies);
    printer.SetOrientation(FModel.Layout.Orientation);
    for (int i = 1; i <= n; ++i)
        PrintOnePage(params, params.Reverse ? n + 1 - i : i);
    if (!params.CurrentSheet) {
        grid.SetGridYear(remembered.Year);
        grid.SetGridMonth(remembered.Month);
        grid.SetGridDay(remembered.Day);
        ShowGridDate();
    }
    return true;
}

bool TPrintJob::PrintOnePage(const TPrintJobParams &params, int k) {
    TMonthGrid &grid = FModel.Calendar.CalendarGrid;
    if (!params.CurrentSheet) {
        grid.SetGridMonth(params.MonthStart + k - 1);
        ShowGridDate();
    }
    TBusyCursor busy(FModel.Ui());
    TPrinterPort &printer = FModel.Printer();
    FModel.Layout.PrintDivisor = 1;
    printer.SetTitle(PrintDocumentTitle(grid.GetGridYear(), grid.GetGridMonth()));
    bool ok = false;
    std::vector<std::string> tooWide;
    try {
        if (printer.BeginDoc()) {
            FModel.RefreshSheet(true);
            TSheetGeometry &g = FModel.Layout.Geometry;
            g.CanvasWidth = FModel.Layout.PhysicalWidth;
            g.CanvasHeight = FModel.Layout.PhysicalHeight;
            if (TCanvas *canvas = printer.Canvas()) {
                DrawSheet(*canvas, FModel.SheetView(true, &tooWide));
                ok = printer.EndDoc();
            }
        }
    } catch (...) {
        ok = false;
    }
    ShowTextWarnings(FModel.Ui(), tooWide);
    if (!ok) {
        if (printer.Printing())
            printer.Abort();
        ++FPagesFailed;
        return false;
    }
    ++FPagesPrinted;
    return true;
}
