// The main window's commands and its menu bar.
#include "FormLorvaneMain.h"

#include "CommandGuard.h"
#include "ExportCommands.h"
#include "FileCommands.h"
#include "Hints.h"
#include "QtText.h"
#include "RegionSchemes.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <string>

namespace {
// One row per plain command: CreateCommands makes an action from it and stores the action through
// Member into the window's field; undo, redo, the control fonts and the regions are made
// elsewhere.
struct TCommandRow {
    // Pointer to the window's QAction field that receives the new action, so the table alone
    // decides which field holds which command.
    QAction *TFormLorvaneMain::*Member;
    const char *Name;
    const char *Caption;
    const char *Hint;
    const char *Shortcut; // portable text, e.g. "Ctrl+O"
    bool Switch;          // an on/off command, on at start
};

using W = TFormLorvaneMain;
// clang-format off
const TCommandRow CommandRows[] = {
    {&W::ActFileOpen, "ActFileOpen", "Ö&ffnen", "Öffnen|Eine Datei öffnen", "Ctrl+O", false},
    {&W::ActFileSave, "ActFileSave", "&Speichern", "Speichern|Aktuelle Datei speichern", "Ctrl+S", false},
    {&W::ActFileSaveAs, "ActFileSaveAs", "Speichern &unter...", "Speichern unter|Eine Datei unter einem anderen Namen speichern", "", false},
    {&W::ActFilePrint, "ActFilePrint", "&Drucken...", "Drucken...|Dialogfenster zum Drucken öffnen...", "Ctrl+P", false},
    {&W::ActFilePrinterSetup, "ActFilePrinterSetup", "Druckerein&richtung...", "Druckereinrichtung...|Dialogfenster zum Einstellen des Druckers öffnen...", "", false},
    {&W::ActFileExport, "ActFileExport", "&Exportieren...", "Exportieren...|Kalenderblätter als PDF-, PNG- oder SVG-Dateien speichern", "Ctrl+E", false},
    {&W::ActFileExportIcs, "ActFileExportIcs", "Als &iCalendar exportieren...", "Als iCalendar exportieren...|Feiertage, Zeiträume und Mondphasen des angezeigten Jahres als iCalendar-Datei speichern", "", false},
    {&W::ActFilePrintShop, "ActFilePrintShop", "Druckerei-&PDF...", "Druckerei-PDF...|Das ganze Jahr als ein PDF/X-4 mit Anschnitt und Schnittmarken für die Druckerei speichern", "", false},
    {&W::ActFileExit, "ActFileExit", "&Beenden", "Beenden|Das Programm beenden", "Alt+X", false},
    {&W::ActViewMargins, "ActViewMargins", "Seitenr&and", "Hilfslinien an/aus|In der Vorschau den Seitenrand (blau) ein- oder ausblenden", "", true},
    {&W::ActViewPRNMargins, "ActViewPRNMargins", "Druck&bereich", "Hilfslinien an/aus|In der Vorschau den bedruckbaren Bereich (grau) ein- oder ausblenden", "", true},
    {&W::ActCalendarHolidays, "ActCalendarHolidays", "&Feiertage...", "Feiertage ändern...", "", false},
    {&W::ActCalendarRanges, "ActCalendarRanges", "&Zeiträume...", "Zeiträume ändern...", "", false},
    {&W::ActCalendarWeekdays, "ActCalendarWeekdays", "&Wochentage...", "Wochentagsnamen ändern...", "", false},
    {&W::ActCalendarWeekNumbers, "ActCalendarWeekNumbers", "Wochenn&ummern", "Wochennummern an/aus|Die Anzeige der Wochennummern im ersten Feld einer Zeile an- oder ausschalten", "", true},
    {&W::ActCalendarWeekNumText, "ActCalendarWeekNumText", "Text...", "Wochenummern-Text|Text für die Wochenummern ändern...", "", false},
    {&W::ActCalendarMonths, "ActCalendarMonths", "&Monate...", "Monatsnamen ändern...", "", false},
    {&W::ActCalendarZodiac, "ActCalendarZodiac", "&Tierkreis...", "Tierkreisnamen ändern...", "", false},
    {&W::ActCalendarPictures, "ActCalendarPictures", "&Bilder...", "Bilder des Fotokalenders ändern...", "", false},
    {&W::ActHelpAbout, "ActHelpAbout", "&Info...", "Info|Anzeige von Informationen, Versionsnummer und Copyright-Vermerk", "", false},
};
// clang-format on

QAction *NewCommand(QWidget *owner, const char *name, const QString &caption, const QString &hint,
                    const QKeySequence &shortcut = {}) {
    // The owner is the action's parent, and adding the action to the owner makes its shortcut work
    // even for commands that no menu shows.
    auto *command = new QAction(caption, owner);
    command->setObjectName(QString::fromLatin1(name));
    SetHint(command, hint);
    // An empty key sequence, from a row with "" as its shortcut, leaves the command without one.
    command->setShortcut(shortcut);
    owner->addAction(command);
    return command;
}

QMenu *NewMenu(QWidget *owner, QMenuBar *bar, const char *name, const QString &caption,
               const QString &hint = {}) {
    // With a bar, the bar makes and holds the menu; without one, it is a submenu parented to
    // owner, which the caller must add to its menu itself.
    QMenu *menu = bar ? bar->addMenu(caption) : new QMenu(caption, owner);
    menu->setObjectName(QString::fromLatin1(name));
    // The hint goes on the menu's own action, so the menu's entry in the bar or parent menu
    // carries the tooltip and status tip.
    if (!hint.isEmpty())
        SetHint(menu->menuAction(), hint);
    return menu;
}
} // namespace

void TFormLorvaneMain::CreateCommands() {
    for (const TCommandRow &row : CommandRows) {
        QAction *command =
            NewCommand(this, row.Name, QString::fromUtf8(row.Caption), QString::fromUtf8(row.Hint),
                       QKeySequence(QString::fromLatin1(row.Shortcut), QKeySequence::PortableText));
        command->setCheckable(row.Switch);
        // A switch starts ticked; every other row stays unchecked and uncheckable.
        command->setChecked(row.Switch);
        this->*row.Member = command;
    }
    // The font and region commands come after the table; the disabling below needs
    // ActCalendarRegions filled.
    CreateControlFontCommands();
    CreateRegionCommands();
    // The editor commands are enabled by the object that runs them once it is
    // connected; a window on its own has no editors.
    for (QAction *command :
         {ActCalendarHolidays, ActCalendarRanges, ActCalendarWeekdays, ActCalendarWeekNumbers,
          ActCalendarWeekNumText, ActCalendarMonths, ActCalendarZodiac, ActHelpAbout})
        command->setEnabled(false);
    ActCalendarPictures->setEnabled(false);
    for (QAction *command : ActCalendarRegions)
        command->setEnabled(false);
}

void TFormLorvaneMain::CreateControlFontCommands() {
    const QString hint = QStringLiteral("Diese Schriftart für die Steuerelemente wählen");
    const char *names[] = {"ActViewFontMSSansSerif", "ActViewFontMSSerif", "ActViewFontTahoma",
                           "ActViewFontTimesNewRoman"};
    const char *captions[] = {"MS &Sans Serif", "MS Seri&f", "&Tahoma", "Times New &Roman"};
    // One typeface at a time: the menu shows radio marks.
    auto *choice = new QActionGroup(this);
    // Four commands, matching names, captions and FControlFontCommands; index is the
    // ControlFontIndex handed to ControlFontClick.
    for (std::int32_t index = 0; index < 4; ++index) {
        QAction *command =
            NewCommand(this, names[index], QString::fromLatin1(captions[index]), hint);
        command->setCheckable(true);
        // The group is exclusive by default, so ticking one font unticks the others.
        choice->addAction(command);
        // The index is captured by value, so each command reports its own font.
        ConnectGuarded(command, &QAction::triggered, this, FUi,
                       [this, index] { ControlFontClick(index); });
        FControlFontCommands[index] = command;
    }
    // The public fields alias the same actions as the array, which CreateMenus walks in index
    // order.
    ActViewFontMSSansSerif = FControlFontCommands[0];
    ActViewFontMSSerif = FControlFontCommands[1];
    ActViewFontTahoma = FControlFontCommands[2];
    ActViewFontTimesNewRoman = FControlFontCommands[3];
}

void TFormLorvaneMain::CreateRegionCommands() {
    for (const TRegion &region : Regions()) {
        const QString name = ToQString(region.Name);
        // "ActCalendarRegionDEBY" for "DE-BY".
        std::string command = "ActCalendarRegion" + std::string(region.Code);
        // Removes every hyphen, not just the first, so codes with several parts also give a name
        // without hyphens.
        command.erase(std::remove(command.begin(), command.end(), '-'), command.end());
        QAction *load = NewCommand(
            this, command.c_str(), name,
            QStringLiteral("Feiertage von %1 laden|Die Feiertage von %1 laden; sie ersetzen die "
                           "bisherigen Feiertage")
                .arg(name));
        // The code rides on the action as data, so whoever handles the command can read the region
        // from the action alone.
        load->setData(QString::fromLatin1(region.Code));
        ActCalendarRegions.push_back(load);
    }
}

void TFormLorvaneMain::ConnectCommands() {
    // Each lambda reaches FFileCommands or FExportCommands only when triggered, so those objects
    // may be made after this runs but must exist before a command fires.
    ConnectGuarded(ActFileOpen, &QAction::triggered, this, FUi,
                   [this] { FFileCommands->ActFileOpenExecute(); });
    for (QAction *save : {ActFileSave, ActFileSaveAs})
        ConnectGuarded(save, &QAction::triggered, this, FUi,
                       [this] { FFileCommands->ActFileSaveExecute(); });
    ConnectGuarded(ActFilePrint, &QAction::triggered, this, FUi, [this] { PrintAction(); });
    ConnectGuarded(ActFilePrinterSetup, &QAction::triggered, this, FUi,
                   [this] { PrinterSetupAction(); });
    ConnectGuarded(ActFileExport, &QAction::triggered, this, FUi,
                   [this] { FExportCommands->ActFileExportExecute(); });
    ConnectGuarded(ActFileExportIcs, &QAction::triggered, this, FUi,
                   [this] { FExportCommands->ActFileExportIcsExecute(); });
    ConnectGuarded(ActFilePrintShop, &QAction::triggered, this, FUi,
                   [this] { FExportCommands->ActFilePrintShopExecute(); });
    // Exit goes through close(), so it takes the same closeEvent path as closing the window's
    // frame.
    ConnectGuarded(ActFileExit, &QAction::triggered, this, FUi, [this] { close(); });
}

void TFormLorvaneMain::CreateMenus() {
    // menuBar() creates the bar on its first call, so the name set next lands on the bar the
    // window shows.
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    // The menu keeps the system's typeface; the controls take the chosen one.
    QFont menuFont = QApplication::font();
    menuFont.setPointSizeF(menuFont.pointSizeF());
    menuFont.setFamilies(menuFont.families());
    bar->setFont(menuFont);

    QMenu *file =
        NewMenu(this, bar, "MenuFile", QStringLiteral("&Datei"), QStringLiteral("Dateibefehle"));
    file->addActions({ActFileOpen, ActFileSave, ActFileSaveAs});
    // An invisible separator: the entry sits between the save and print groups but draws nothing.
    file->addSeparator()->setVisible(false);
    file->addActions({ActFilePrint, ActFilePrinterSetup});
    file->addSeparator();
    file->addActions({ActFileExport, ActFileExportIcs, ActFilePrintShop});
    file->addSeparator();
    file->addAction(ActFileExit);

    QMenu *edit = NewMenu(this, bar, "MenuEdit", QStringLiteral("&Bearbeiten"),
                          QStringLiteral("Änderungen zurücknehmen oder wiederholen"));
    // ActEditUndo and ActEditRedo are not made by CreateCommands, so they must hold their actions
    // before the menus are built.
    edit->addActions({ActEditUndo, ActEditRedo});

    QMenu *view = NewMenu(this, bar, "MenuView", QStringLiteral("&Ansicht"));
    // A submenu made without the bar is parented to the view menu and added by hand.
    QMenu *controlFont =
        NewMenu(view, nullptr, "MenuViewControlFont", QStringLiteral("&Steuerelementschrift"),
                QStringLiteral("Schriftart der Steuerelemente einstellen"));
    view->addMenu(controlFont);
    for (QAction *command : FControlFontCommands)
        controlFont->addAction(command);
    view->addSeparator();
    view->addActions({ActViewMargins, ActViewPRNMargins});

    QMenu *calendar = NewMenu(this, bar, "MenuCalendar", QStringLiteral("&Kalender"));
    calendar->addAction(ActCalendarHolidays);
    QMenu *regions =
        NewMenu(calendar, nullptr, "MenuCalendarRegions", QStringLiteral("Feiertage der &Region"),
                QStringLiteral("Die Feiertage eines Bundeslandes oder Österreichs laden"));
    calendar->addMenu(regions);
    for (QAction *command : ActCalendarRegions)
        regions->addAction(command);
    // Each group follows its own separator; the two week-number commands share one, so six
    // separators go in.
    for (const auto &group :
         std::vector<std::vector<QAction *>>{{ActCalendarRanges},
                                             {ActCalendarWeekdays},
                                             {ActCalendarWeekNumbers, ActCalendarWeekNumText},
                                             {ActCalendarMonths},
                                             {ActCalendarZodiac},
                                             {ActCalendarPictures}}) {
        calendar->addSeparator();
        // The vector's range is copied into the QList that addActions takes.
        calendar->addActions(QList<QAction *>(group.begin(), group.end()));
    }

    QMenu *help =
        NewMenu(this, bar, "MenuHelp", QStringLiteral("&Hilfe"), QStringLiteral("Hilfethemen"));
    help->addAction(ActHelpAbout);
}
