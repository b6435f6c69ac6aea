#pragma once
// The program's pieces a drawing bench builds its model on: the Qt
// application, offscreen unless QT_QPA_PLATFORM names a platform, the
// system's clock and the printer port on the machine's default printer.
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
