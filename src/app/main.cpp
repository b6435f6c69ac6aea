// Lorvane: creates the main window and the dialogs, each once for the whole
// run and in this order, and runs the event loop until the main window closes.
#include "ApplicationWindows.h"
#include "LorvaneModel.h"
#include "QtLocale.h"
#include "QtMessages.h"
#include "QtPrinterPort.h"
#include "QtUiServices.h"
#include "SystemClock.h"
#include "UserSettings.h"
#include "WindowDocuments.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <exception>

int main(int argc, char *argv[]) {
    KeepQtQuiet();
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/lorvane.svg")));
    // Lets a Wayland desktop match the window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("lorvane"));
    // Qt's own dialogs (font, colour, file) speak German like the program.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    TQtPrinterPort printer;
    TSystemClock clock;
    TQtUiServices ui;
    try {
        TLorvaneModel model(printer, clock, SystemLocaleNames(), &ui);
        // The boxes belong to the main window from the start (the about box may
        // report missing version notes while it is made).
        TApplicationWindows windows(model, ui, QApplication::arguments().mid(1),
                                    [&ui](TFormLorvaneMain &made) { ui.SetParent(&made); });
        TFormLorvaneMain &window = windows.Window;

        // The size and place of the last run; the first run starts maximised.
        const std::unique_ptr<QSettings> settings = OpenUserSettings();
        window.Documents().KeepInUserSettings();
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        if (RestoreWindowPlacement(window, *settings, available))
            window.showMaximized();
        else
            window.show();
        const int result = app.exec();
        SaveWindowPlacement(window, *settings);
        return result;
    } catch (const std::exception &error) {
        // Only a failure while the windows are built gets here; handlers catch their own.
        ui.SetParent(nullptr);
        ui.ShowError(error.what(), "Fehler");
        return 1;
    }
}
