#pragma once
// The program's windows as a run makes them, over the built-in PDF printer on
// a fixed day, with message boxes recorded and two date ranges. Every dialog a command opens is
// shown and handed to OnDialog instead of running a modal loop, then
// cancelled unless OnDialog closed it.
#include "ApplicationWindows.h"
#include "DateSerial.h"
#include "DialogQueryPrint.h"
#include "ExportCommands.h"
#include "FixedClock.h"
#include "LocaleNames.h"
#include "LorvaneModel.h"
#include "PrintCommands.h"
#include "QtPrinterPort.h"
#include "RecordingUi.h"
#include "RunProgress.h"
#include "WindowTools.h"

#include <QAction>
#include <QDialog>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

class TLookFixture {
public:
    TQtPrinterPort Printer;
    TFixedClock Clock{EncodeDate(2026, 12, 16) + 0.5};
    TRecordingUi Ui;
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames(), &Ui};
    std::unique_ptr<TApplicationWindows> Windows;
    std::function<void(QDialog &)> OnDialog;

    TLookFixture() {
        // The same paper on every machine, whatever printers it has.
        Printer.SelectPrinter(TQtPrinterPort::PdfPrinterName);
        Windows = std::make_unique<TApplicationWindows>(Model, Ui, QStringList{});
        // Two date ranges, one of them on the sheet shown, so that the range
        // editor and the sheet show what ranges look like.
        Model.Design.Ranges = {{"Herbstferien", DaySerialFromCivil(2026, 10, 26),
                                DaySerialFromCivil(2026, 10, 30), DefaultRangeColor},
                               {"Weihnachtsferien", DaySerialFromCivil(2026, 12, 21),
                                DaySerialFromCivil(2027, 1, 2), 0x00FFE0C0}};
        const auto show = [this](QDialog &dialog) { return RunScripted(dialog, OnDialog); };
        Windows->CalendarCommands->ExecDialog = show;
        Window().PrintCommands().ExecDialog = show;
        Window().ExportCommands().ExecDialog = show;
    }

    TFormLorvaneMain &Window() { return Windows->Window; }

    // The control font by its index; -1 leaves the system's font.
    void SetControlFont(int index) {
        if (index < 0)
            Window().setFont(QFont());
        else
            Window().SetControlFont(index);
    }

    // Shows the main window at the given outer size, active.
    bool ShowWindow(const QSize &size) {
        Window().move(0, 0);
        return ShowActiveAt(Window(), size);
    }

    // The commands that open the dialogs, each under a name of its own.
    struct TOpening {
        const char *Name;
        QAction *Command;
    };
    std::vector<TOpening> DialogCommands() {
        TFormLorvaneMain &w = Window();
        return {{"holidays", w.ActCalendarHolidays}, {"ranges", w.ActCalendarRanges},
                {"weekdays", w.ActCalendarWeekdays}, {"months", w.ActCalendarMonths},
                {"zodiac", w.ActCalendarZodiac},     {"text-template", w.ActCalendarWeekNumText},
                {"pictures", w.ActCalendarPictures}, {"about", w.ActHelpAbout},
                {"print", w.ActFilePrint},           {"printer-setup", w.ActFilePrinterSetup},
                {"export", w.ActFileExport},         {"print-shop", w.ActFilePrintShop}};
    }

    // Prints the twelve months of a year into folder with the built-in PDF
    // printer; progress gets the progress dialog at every month.
    void PrintYear(const QString &folder, const std::function<void(TDialogProgress &)> &progress) {
        Printer.SetOutputFolder(folder.toStdString());
        Window().PrintCommands().OnProgress = progress;
        OnDialog = [](QDialog &dialog) {
            auto &print = dynamic_cast<TDialogQueryPrint &>(dialog);
            print.RadioButtonPrintYear->click();
            print.ButtonOK->click();
        };
        Window().ActFilePrint->trigger();
        OnDialog = nullptr;
        Window().PrintCommands().OnProgress = nullptr;
    }
};
