#pragma once
// The program's pieces a drawing bench builds its model on: the Qt
// application, offscreen unless QT_QPA_PLATFORM names a platform, the
// system's clock and the printer port on the machine's default printer.
#include "DateSerial.h"
#include "LorvaneModel.h"
#include "QtLocale.h"
#include "QtPrinterPort.h"
#include "SystemClock.h"

#include <QApplication>

// A base, so that the platform is chosen before the application starts.
struct TOffscreenUnlessSet {
    TOffscreenUnlessSet() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

struct TBenchApp : TOffscreenUnlessSet {
    QApplication App;
    TSystemClock Clock;
    TQtPrinterPort Printer;

    TBenchApp(int &argc, char **argv) : App(argc, argv) {}
};

// The sheet the drawing benches draw: the default design upright, December
// 2024 (a month of six weeks with holidays) shown.
inline void ShowBenchSheet(TLorvaneModel &model) {
    model.Create();
    model.SetOrientation(true);
    model.SetPickerDate(EncodeDate(2024, 12, 10));
    model.DateChanged();
}
