#pragma once
// The main window as the desktop meets it: the scheme named on the command
// line (a file manager's "open with"), schemes and calendars dropped on the
// window, "Datei → Zuletzt geöffnet", the help on F1 and Ctrl+Q to quit.
#include <QObject>
#include <QStringList>

#include <memory>

class QAction;
class TDroppedFiles;
class TFormLorvaneMain;
class THelpWindow;
class TRecentSchemes;
class TUiServices;

// The command line's control-font switches in the order of ControlFontIndex.
const QStringList &ControlFontSwitches();

// The scheme among the command-line parameters: the last that is neither a
// control-font switch nor an option, ends in ".csc" or names a file; empty
// when there is none. Absolute, so that the window's title and the recent list
// do not depend on the folder the program started in.
QString SchemeOfArguments(const QStringList &arguments);

class TWindowDocuments : public QObject {
public:
    TWindowDocuments(TFormLorvaneMain &window, TUiServices &ui, const QStringList &arguments);

    // Opens path as "Öffnen" does once the file is chosen, unsaved changes asked for.
    void OpenScheme(const QString &path);
    // The list from the user's settings, and every change written there.
    void KeepInUserSettings();

    TRecentSchemes &Recent() { return *FRecent; }
    TDroppedFiles &Dropped() { return *FDropped; }
    // Made on the first F1.
    THelpWindow *Help() const { return FHelp; }
    void ShowHelp();

    QAction *ActHelpContents = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateRecentMenu();
    void CreateHelpCommand();

    TFormLorvaneMain &FWindow;
    TUiServices &FUi;
    QString FArgumentScheme;
    TRecentSchemes *FRecent = nullptr;
    TDroppedFiles *FDropped = nullptr;
    THelpWindow *FHelp = nullptr;
};
