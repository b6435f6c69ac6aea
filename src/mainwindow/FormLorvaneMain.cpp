#include "FormLorvaneMain.h"

#include "CommandGuard.h"
#include "CommandLinks.h"
#include "ControlFactory.h"
#include "DateTimePicker.h"
#include "DrawPrimitives.h"
#include "ExportCommands.h"
#include "FileCommands.h"
#include "Hints.h"
#include "LorvaneModel.h"
#include "PaintBoxPreview.h"
#include "PrintCommands.h"
#include "QtCanvas.h"
#include "QtDates.h"
#include "QtFileDialogs.h"
#include "QtText.h"
#include "RegionSchemes.h"
#include "SettingsPanel.h"
#include "SheetRenderer.h"
#include "ToolTipStyle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace {
QAction *NewCommand(QWidget *owner, const char *name, const QString &caption, const QString &hint,
                    const QKeySequence &shortcut = {}) {
    auto *command = new QAction(caption, owner);
    command->setObjectName(QString::fromLatin1(name));
    SetHint(command, hint);
    command->setShortcut(shortcut);
    owner->addAction(command);
    return command;
}

QFrame *NewPanel(QWidget *parent, const char *name) {
    auto *panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

// The client area. The window places the preview and the controls in it
// itself (ArrangeWindow): no layout, so that nothing inside pushes the window
// to another size; but it asks for the room the controls need at least, so
// that no window size can cut the date or the page tabs.
class TClientArea : public QWidget {
public:
    using QWidget::QWidget;
    QWidget *Controls = nullptr;

    QSize minimumSizeHint() const override {
        return Controls ? Controls->minimumSizeHint() : QSize(0, 0);
    }
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    bool event(QEvent *event) override {
        // The controls' needs changed (another font): the window learns it.
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QWidget::event(event);
    }
};

QLabel *NewLabel(QWidget *parent, const QString &text, const char *name = nullptr) {
    auto *label = new QLabel(text, parent);
    if (name)
        label->setObjectName(QString::fromLatin1(name));
    return label;
}
} // namespace

TFormLorvaneMain::TFormLorvaneMain(TLorvaneModel &model, TUiServices &ui,
                                   const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), FModel(model), FUi(ui), FArguments(arguments) {
    setObjectName(QStringLiteral("FormLorvaneMain"));
    CreateCommands();
    CreateMenus();
    CreateControls();
    // The size the window returns to from maximised.
    resize(640, 480);

    FModel.OnRepaint = [this] { PaintBoxPreview->update(); };
    FModel.OnSettingsReset = [this] { MirrorSettings(); };

    FPrintCommands = std::make_unique<TPrintCommands>(FModel, FUi, this);
    TPrintWindowHooks &printing = FPrintCommands->Hooks;
    printing.ShowMonth = [this](TDateTime date) {
        SetPickerDate(date);
        FModel.DateChanged();
        FModel.SetPreviewCanvas(PaintBoxPreview->width(), PaintBoxPreview->height());
        FModel.RepaintPreview();
        // A run gives the event loop no turn: show the month being printed now.
        DateTimePicker->repaint();
        PaintBoxPreview->repaint();
    };
    printing.RefreshPreview = [this] {
        FModel.SetPreviewCanvas(PaintBoxPreview->width(), PaintBoxPreview->height());
        FModel.RepaintPreview();
    };
    printing.SetOrientation = [this](bool portrait) { SetOrientation(portrait); };
    printing.PrinterChanged = [this] { PrinterChanged(); };
    printing.ShowStatus = [this](const QString &text) { StatusPanel->setText(text); };

    FQtFileDialogs = std::make_unique<TQtFileDialogs>(this);
    FExportCommands = std::make_unique<TExportCommands>(FModel, FUi, *FQtFileDialogs, this);
    FExportCommands->Hooks.ShowStatus = [this](const QString &text) { StatusPanel->setText(text); };
    ConnectGuarded(ActFileExport, &QAction::triggered, this, FUi,
                   [this] { FExportCommands->ActFileExportExecute(); });
    ConnectGuarded(ActFileExportIcs, &QAction::triggered, this, FUi,
                   [this] { FExportCommands->ActFileExportIcsExecute(); });
    FFileCommands = std::make_unique<TFileCommands>(FModel, FUi, *FQtFileDialogs);
    FFileCommands->Hooks.SchemeOpened = [this](const TSchemeOpenResult &result) {
        SchemeOpened(result);
    };
    ConnectGuarded(ActFileOpen, &QAction::triggered, this, FUi,
                   [this] { FFileCommands->ActFileOpenExecute(); });
    for (QAction *save : {ActFileSave, ActFileSaveAs})
        ConnectGuarded(save, &QAction::triggered, this, FUi,
                       [this] { FFileCommands->ActFileSaveExecute(); });

    // Names, defaults, moon reference, default holidays and the first
    // date-changed refresh; the picker then shows the present moment.
    FModel.Create();
    SetPickerDate(FModel.PickerDate());

    QApplication::setApplicationDisplayName(QString::fromLatin1(Title));
    setWindowTitle(QString::fromLatin1(Title));

    TToolTipStyle::Install();

    FModel.Design.ControlFontIndex = DefaultControlFontIndex;
    for (const QString &parameter : FArguments) {
        if (parameter == QLatin1String("SSerif"))
            FModel.Design.ControlFontIndex = 0;
        else if (parameter == QLatin1String("Serif"))
            FModel.Design.ControlFontIndex = 1;
        else if (parameter == QLatin1String("Tahoma"))
            FModel.Design.ControlFontIndex = 2;
    }
    SetControlFont(FModel.Design.ControlFontIndex);

    FModel.SetScreenScale(ScreenScale());
    // The start-up design counts as saved.
    FFileCommands->MarkSaved();
}

TFormLorvaneMain::~TFormLorvaneMain() {
    // The model may outlive the window (tests); it must not call into it then.
    FModel.OnRepaint = nullptr;
    FModel.OnSettingsReset = nullptr;
}

void TFormLorvaneMain::CreateCommands() {
    ActFileOpen =
        NewCommand(this, "ActFileOpen", QStringLiteral("Ö&ffnen"),
                   QStringLiteral("Öffnen|Eine Datei öffnen"), QKeySequence(Qt::CTRL | Qt::Key_O));
    ActFileSave = NewCommand(this, "ActFileSave", QStringLiteral("&Speichern"),
                             QStringLiteral("Speichern|Aktuelle Datei speichern"),
                             QKeySequence(Qt::CTRL | Qt::Key_S));
    ActFileSaveAs = NewCommand(
        this, "ActFileSaveAs", QStringLiteral("Speichern &unter..."),
        QStringLiteral("Speichern unter|Eine Datei unter einem anderen Namen speichern"));
    ActFilePrint = NewCommand(this, "ActFilePrint", QStringLiteral("&Drucken..."),
                              QStringLiteral("Drucken...|Dialogfenster zum Drucken öffnen..."),
                              QKeySequence(Qt::CTRL | Qt::Key_P));
    ActFilePrinterSetup = NewCommand(
        this, "ActFilePrinterSetup", QStringLiteral("Druckerein&richtung..."),
        QStringLiteral(
            "Druckereinrichtung...|Dialogfenster zum Einstellen des Druckers öffnen..."));
    ActFileExport = NewCommand(
        this, "ActFileExport", QStringLiteral("&Exportieren..."),
        QStringLiteral("Exportieren...|Kalenderblätter als PDF-, PNG- oder SVG-Dateien speichern"),
        QKeySequence(Qt::CTRL | Qt::Key_E));
    ActFileExportIcs = NewCommand(
        this, "ActFileExportIcs", QStringLiteral("Als &iCalendar exportieren..."),
        QStringLiteral("Als iCalendar exportieren...|Feiertage, Zeiträume und Mondphasen des "
                       "angezeigten Jahres als iCalendar-Datei speichern"));
    ConnectGuarded(ActFilePrint, &QAction::triggered, this, FUi, [this] { PrintAction(); });
    ConnectGuarded(ActFilePrinterSetup, &QAction::triggered, this, FUi,
                   [this] { PrinterSetupAction(); });
    ActFileExit = NewCommand(this, "ActFileExit", QStringLiteral("&Beenden"),
                             QStringLiteral("Beenden|Das Programm beenden"),
                             QKeySequence(Qt::ALT | Qt::Key_X));
    ConnectGuarded(ActFileExit, &QAction::triggered, this, FUi, [this] { close(); });

    const QString fontHint = QStringLiteral("Diese Schriftart für die Steuerelemente wählen");
    ActViewFontMSSansSerif =
        NewCommand(this, "ActViewFontMSSansSerif", QStringLiteral("MS &Sans Serif"), fontHint);
    ActViewFontMSSerif =
        NewCommand(this, "ActViewFontMSSerif", QStringLiteral("MS Seri&f"), fontHint);
    ActViewFontTahoma = NewCommand(this, "ActViewFontTahoma", QStringLiteral("&Tahoma"), fontHint);
    ActViewFontTimesNewRoman =
        NewCommand(this, "ActViewFontTimesNewRoman", QStringLiteral("Times New &Roman"), fontHint);
    FControlFontCommands[0] = ActViewFontMSSansSerif;
    FControlFontCommands[1] = ActViewFontMSSerif;
    FControlFontCommands[2] = ActViewFontTahoma;
    FControlFontCommands[3] = ActViewFontTimesNewRoman;
    for (std::int32_t index = 0; index < 4; ++index) {
        QAction *command = FControlFontCommands[index];
        command->setCheckable(true);
        ConnectGuarded(command, &QAction::triggered, this, FUi,
                       [this, index] { ControlFontClick(index); });
    }

    const QString guideHint = QStringLiteral("Hilfslinien an/aus|");
    ActViewMargins = NewCommand(
        this, "ActViewMargins", QStringLiteral("Seitenr&and"),
        guideHint + QStringLiteral("In der Vorschau den Seitenrand (blau) ein- oder ausblenden"));
    ActViewPRNMargins = NewCommand(
        this, "ActViewPRNMargins", QStringLiteral("Druck&bereich"),
        guideHint +
            QStringLiteral("In der Vorschau den bedruckbaren Bereich (grau) ein- oder ausblenden"));
    for (QAction *command : {ActViewMargins, ActViewPRNMargins}) {
        command->setCheckable(true);
        command->setChecked(true);
    }
    ConnectGuarded(ActViewMargins, &QAction::triggered, this, FUi,
                   [this] { ViewMarginsExecute(); });
    ConnectGuarded(ActViewPRNMargins, &QAction::triggered, this, FUi,
                   [this] { ViewPRNMarginsExecute(); });

    ActCalendarHolidays = NewCommand(this, "ActCalendarHolidays", QStringLiteral("&Feiertage..."),
                                     QStringLiteral("Feiertage ändern..."));
    for (const TRegion &region : Regions()) {
        const QString name = ToQString(region.Name);
        // "ActCalendarRegionDEBY" for "DE-BY".
        std::string command = "ActCalendarRegion" + std::string(region.Code);
        command.erase(std::remove(command.begin(), command.end(), '-'), command.end());
        QAction *load = NewCommand(
            this, command.c_str(), name,
            QStringLiteral("Feiertage von %1 laden|Die Feiertage von %1 laden; sie ersetzen die "
                           "bisherigen Feiertage")
                .arg(name));
        load->setData(QString::fromLatin1(region.Code));
        ActCalendarRegions.push_back(load);
    }
    ActCalendarRanges = NewCommand(this, "ActCalendarRanges", QStringLiteral("&Zeiträume..."),
                                   QStringLiteral("Zeiträume ändern..."));
    ActCalendarWeekdays = NewCommand(this, "ActCalendarWeekdays", QStringLiteral("&Wochentage..."),
                                     QStringLiteral("Wochentagsnamen ändern..."));
    ActCalendarWeekNumbers = NewCommand(
        this, "ActCalendarWeekNumbers", QStringLiteral("Wochenn&ummern"),
        QStringLiteral("Wochennummern an/aus|Die Anzeige der Wochennummern im ersten Feld einer "
                       "Zeile an- oder ausschalten"));
    ActCalendarWeekNumbers->setCheckable(true);
    ActCalendarWeekNumbers->setChecked(true);
    ActCalendarWeekNumText =
        NewCommand(this, "ActCalendarWeekNumText", QStringLiteral("Text..."),
                   QStringLiteral("Wochenummern-Text|Text für die Wochenummern ändern..."));
    ActCalendarMonths = NewCommand(this, "ActCalendarMonths", QStringLiteral("&Monate..."),
                                   QStringLiteral("Monatsnamen ändern..."));
    ActCalendarZodiac = NewCommand(this, "ActCalendarZodiac", QStringLiteral("&Tierkreis..."),
                                   QStringLiteral("Tierkreisnamen ändern..."));
    ActHelpAbout = NewCommand(
        this, "ActHelpAbout", QStringLiteral("&Info..."),
        QStringLiteral("Info|Anzeige von Informationen, Versionsnummer und Copyright-Vermerk"));

    // The editor commands are enabled by the object that runs them once it is
    // connected; a window on its own has no editors.
    for (QAction *command :
         {ActCalendarHolidays, ActCalendarRanges, ActCalendarWeekdays, ActCalendarWeekNumbers,
          ActCalendarWeekNumText, ActCalendarMonths, ActCalendarZodiac, ActHelpAbout})
        command->setEnabled(false);
    for (QAction *command : ActCalendarRegions)
        command->setEnabled(false);
}

void TFormLorvaneMain::CreateMenus() {
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    // The menu keeps the system's typeface; the controls take the chosen one.
    QFont menuFont = QApplication::font();
    menuFont.setPointSizeF(menuFont.pointSizeF());
    menuFont.setFamilies(menuFont.families());
    bar->setFont(menuFont);

    MenuFile = bar->addMenu(QStringLiteral("&Datei"));
    MenuFile->setObjectName(QStringLiteral("MenuFile"));
    SetHint(MenuFile->menuAction(), QStringLiteral("Dateibefehle"));
    MenuFile->addAction(ActFileOpen);
    MenuFile->addAction(ActFileSave);
    MenuFile->addAction(ActFileSaveAs);
    MenuFile->addSeparator()->setVisible(false);
    MenuFile->addAction(ActFilePrint);
    MenuFile->addAction(ActFilePrinterSetup);
    MenuFile->addSeparator();
    MenuFile->addAction(ActFileExport);
    MenuFile->addAction(ActFileExportIcs);
    MenuFile->addSeparator();
    MenuFile->addAction(ActFileExit);

    MenuView = bar->addMenu(QStringLiteral("&Ansicht"));
    MenuView->setObjectName(QStringLiteral("MenuView"));
    MenuViewControlFont = MenuView->addMenu(QStringLiteral("&Steuerelementschrift"));
    MenuViewControlFont->setObjectName(QStringLiteral("MenuViewControlFont"));
    SetHint(MenuViewControlFont->menuAction(),
            QStringLiteral("Schriftart der Steuerelemente einstellen"));
    for (QAction *command : FControlFontCommands)
        MenuViewControlFont->addAction(command);
    MenuView->addSeparator();
    MenuView->addAction(ActViewMargins);
    MenuView->addAction(ActViewPRNMargins);

    MenuCalendar = bar->addMenu(QStringLiteral("&Kalender"));
    MenuCalendar->setObjectName(QStringLiteral("MenuCalendar"));
    MenuCalendar->addAction(ActCalendarHolidays);
    MenuCalendarRegions = MenuCalendar->addMenu(QStringLiteral("Feiertage der &Region"));
    MenuCalendarRegions->setObjectName(QStringLiteral("MenuCalendarRegions"));
    SetHint(MenuCalendarRegions->menuAction(),
            QStringLiteral("Die Feiertage eines Bundeslandes oder Österreichs laden"));
    for (QAction *command : ActCalendarRegions)
        MenuCalendarRegions->addAction(command);
    MenuCalendar->addSeparator();
    MenuCalendar->addAction(ActCalendarRanges);
    MenuCalendar->addSeparator();
    MenuCalendar->addAction(ActCalendarWeekdays);
    MenuCalendar->addSeparator();
    MenuCalendar->addAction(ActCalendarWeekNumbers);
    MenuCalendar->addAction(ActCalendarWeekNumText);
    MenuCalendar->addSeparator();
    MenuCalendar->addAction(ActCalendarMonths);
    MenuCalendar->addSeparator();
    MenuCalendar->addAction(ActCalendarZodiac);

    MenuHelp = bar->addMenu(QStringLiteral("&Hilfe"));
    MenuHelp->setObjectName(QStringLiteral("MenuHelp"));
    SetHint(MenuHelp->menuAction(), QStringLiteral("Hilfethemen"));
    MenuHelp->addAction(ActHelpAbout);
}

void TFormLorvaneMain::CreateControls() {
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusPanel = NewLabel(StatusBar, QStringLiteral("bereit"), "StatusPanel");
    // A long hint must not widen the window.
    StatusPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusBar->addWidget(StatusPanel, 1);
    setStatusBar(StatusBar);

    auto *client = new TClientArea(this);
    client->setObjectName(QStringLiteral("PanelClient"));
    setCentralWidget(client);

    PanelPreview = NewPanel(client, "PanelPreview");
    PaintBoxPreview = new TPaintBoxPreview(PanelPreview);
    PaintBoxPreview->setObjectName(QStringLiteral("PaintBoxPreview"));
    PaintBoxPreview->OnPaint = [this] { RunGuarded(FUi, [this] { PaintPreview(); }); };
    PaintBoxPreview->setVisible(false);

    // Beside the preview: the date picker above the settings pages.
    PanelControls = new QWidget(client);
    PanelControls->setObjectName(QStringLiteral("PanelControls"));
    auto *controls = new QVBoxLayout(PanelControls);
    controls->setContentsMargins(0, 0, 0, 0);
    controls->setSpacing(2);

    DateTimePicker = new TDateTimePicker(PanelControls);
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    ConnectGuarded(DateTimePicker, &QDateTimeEdit::dateTimeChanged, this, FUi,
                   [this](const QDateTime &value) { DateTimePickerChange(value); });
    // Typed text is taken as it is; the refresh runs once more before it arrives.
    ConnectGuarded(DateTimePicker, &TDateTimePicker::UserInput, this, FUi,
                   [this] { DateChanged(); });

    PageControlSettings = new QTabWidget(PanelControls);
    PageControlSettings->setObjectName(QStringLiteral("PageControlSettings"));
    TabSheetPageDate = CreatePageDate();
    PageControlSettings->addTab(TabSheetPageDate, QStringLiteral("Seite/Datum"));
    TabSheetMonthWeek = new QWidget;
    TabSheetMonthWeek->setObjectName(QStringLiteral("TabSheetMonthWeek"));
    PageControlSettings->addTab(TabSheetMonthWeek, QStringLiteral("Monat/Woche"));
    TabSheetOptions = new QWidget;
    TabSheetOptions->setObjectName(QStringLiteral("TabSheetOptions"));
    PageControlSettings->addTab(TabSheetOptions, QStringLiteral("Optionen"));
    // The three tabs are always read in full.
    PageControlSettings->setUsesScrollButtons(false);
    PageControlSettings->setElideMode(Qt::ElideNone);
    controls->addWidget(DateTimePicker);
    controls->addWidget(PageControlSettings, 1);
    client->Controls = PanelControls;
    SettingsPanel = new TSettingsPanel(*this, FModel, FUi);
}

QWidget *TFormLorvaneMain::CreatePageDate() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheetPageDate"));
    auto *column = new QVBoxLayout(ScrollingPageContent(page));

    PanelMargins = NewPanel(page, "PanelMargins");
    SetHint(PanelMargins,
            QStringLiteral("Seitenrand|Einstellung des Abstands von der Papierkante"));
    auto *margins = new QVBoxLayout(PanelMargins);
    margins->addWidget(NewLabel(PanelMargins, QStringLiteral("Seite")));
    column->addWidget(PanelMargins);

    QFrame *orientation = NewPanel(page, "PanelOrientation");
    auto *orientationRow = new QHBoxLayout(orientation);
    RadioButtonPortrait = new QRadioButton(QStringLiteral("Hochforma&t"), orientation);
    RadioButtonPortrait->setObjectName(QStringLiteral("RadioButtonPortrait"));
    RadioButtonLandscape = new QRadioButton(QStringLiteral("&Querformat"), orientation);
    RadioButtonLandscape->setObjectName(QStringLiteral("RadioButtonLandscape"));
    orientationRow->addWidget(RadioButtonPortrait);
    orientationRow->addWidget(RadioButtonLandscape);
    orientationRow->addStretch();
    ConnectGuarded(RadioButtonPortrait, &QRadioButton::toggled, this, FUi, [this](bool checked) {
        if (checked)
            SetOrientation(true);
    });
    ConnectGuarded(RadioButtonLandscape, &QRadioButton::toggled, this, FUi, [this](bool checked) {
        if (checked)
            SetOrientation(false);
    });
    column->addWidget(orientation);

    QFrame *view = NewPanel(page, "PanelView");
    auto *viewColumn = new QVBoxLayout(view);
    CheckBoxShowMargins = new QCheckBox(view);
    CheckBoxShowMargins->setObjectName(QStringLiteral("CheckBoxShowMargins"));
    LinkCheckBox(ActViewMargins, CheckBoxShowMargins);
    CheckBoxShowPRNMargins = new QCheckBox(view);
    CheckBoxShowPRNMargins->setObjectName(QStringLiteral("CheckBoxShowPRNMargins"));
    LinkCheckBox(ActViewPRNMargins, CheckBoxShowPRNMargins);
    viewColumn->addWidget(CheckBoxShowMargins);
    viewColumn->addWidget(CheckBoxShowPRNMargins);
    column->addWidget(view);

    PanelDateLayout = NewPanel(page, "PanelDateLayout");
    // The field size heads the date panel's rows.
    auto *fieldSize = new QHBoxLayout;
    (new QVBoxLayout(PanelDateLayout))->addLayout(fieldSize);
    LabelDateWidth = NewLabel(PanelDateLayout, QString(), "LabelDateWidth");
    SetHint(LabelDateWidth,
            QStringLiteral(
                "Feldbreite|Die Feldbreite ergibt sich aus dem linken und rechten Seitenrand."));
    LabelDateHeight = NewLabel(PanelDateLayout, QString(), "LabelDateHeight");
    SetHint(LabelDateHeight, QStringLiteral("Feldhöhe|Die Feldhöhe ergibt sich aus dem oberen und "
                                            "unteren Seitenrand sowie der Höhe der Kopfzeile."));
    fieldSize->addWidget(NewLabel(PanelDateLayout, QStringLiteral("Feldgröße:")));
    fieldSize->addWidget(LabelDateWidth);
    fieldSize->addWidget(NewLabel(PanelDateLayout, QStringLiteral("x")));
    fieldSize->addWidget(LabelDateHeight);
    fieldSize->addWidget(NewLabel(PanelDateLayout, QStringLiteral("dmm")));
    fieldSize->addStretch();
    column->addWidget(PanelDateLayout);

    column->addStretch();
    return page;
}

void TFormLorvaneMain::SetControlFont(std::int32_t index) {
    if (index >= 0 && index < 4) {
        QFont controls = font();
        controls.setFamily(QString::fromLatin1(ControlFontNames[index]));
        setFont(controls);
    }
    for (std::int32_t i = 0; i < 4; ++i)
        FControlFontCommands[i]->setChecked(i == index);
}

void TFormLorvaneMain::ControlFontClick(std::int32_t index) {
    FModel.Design.ControlFontIndex = index;
    SetControlFont(FModel.Design.ControlFontIndex);
    // Another typeface may need another width beside the preview.
    if (isVisible())
        ArrangeWindow();
}

void TFormLorvaneMain::ViewMarginsExecute() {
    FModel.Design.Settings.ShowMargins = CheckBoxShowMargins->isChecked();
    FModel.RepaintPreview();
}

void TFormLorvaneMain::ViewPRNMarginsExecute() {
    FModel.Design.Settings.ShowPrintableArea = CheckBoxShowPRNMargins->isChecked();
    FModel.RepaintPreview();
}

void TFormLorvaneMain::DateChanged() {
    FModel.DateChanged();
}

void TFormLorvaneMain::SetPickerDate(TDateTime value) {
    FModel.SetPickerDate(value);
    const QDateTime local = DateTimeFromSerial(value);
    const QSignalBlocker quiet(DateTimePicker);
    DateTimePicker->setDateTime(QDateTime(local.date(), local.time(), Qt::UTC));
}

void TFormLorvaneMain::DateTimePickerChange(const QDateTime &value) {
    FModel.SetPickerDate(SerialFromDateTime(value));
    DateChanged();
}

// The controls follow the defaults the model has just set.
void TFormLorvaneMain::MirrorSettings() {
    SetPickerDate(FModel.PickerDate());
    SettingsPanel->MirrorSettings();
}

// The margin edits take the model's margins; their own change handlers then
// treat the texts as typed.
void TFormLorvaneMain::ShowMarginEdits() {
    const struct {
        const char *Name;
        std::int32_t Value;
    } edits[] = {{"EditMarginLeft", FModel.Design.Settings.MarginLeft},
                 {"EditMarginRight", FModel.Design.Settings.MarginRight},
                 {"EditMarginTop", FModel.Design.Settings.MarginTop},
                 {"EditMarginBottom", FModel.Design.Settings.MarginBottom}};
    for (const auto &edit : edits)
        if (auto *control = findChild<QLineEdit *>(QString::fromLatin1(edit.Name)))
            control->setText(QString::number(edit.Value));
}

void TFormLorvaneMain::ShowFieldHeight() {
    LabelDateHeight->setText(ToQString(FModel.FieldSize().HeightText()));
}

void TFormLorvaneMain::ShowFieldWidth() {
    LabelDateWidth->setText(ToQString(FModel.FieldSize().WidthText()));
}

void TFormLorvaneMain::SetOrientation(bool portrait) {
    if (FModel.SetOrientation(portrait))
        OrientationApplied();
}

void TFormLorvaneMain::OrientationApplied() {
    for (QRadioButton *button : {RadioButtonPortrait, RadioButtonLandscape}) {
        const QSignalBlocker quiet(button);
        button->setChecked((button == RadioButtonPortrait) == FModel.Design.IsPortrait());
    }
    ShowMarginEdits();
    ArrangeWindow();
    ShowFieldHeight();
    ShowFieldWidth();
    FModel.RepaintPreview();
}

void TFormLorvaneMain::SetFileDialogs(TFileDialogs &dialogs) {
    FFileCommands->SetFileDialogs(dialogs);
    FExportCommands->SetFileDialogs(dialogs);
}

void TFormLorvaneMain::SchemeOpened(const TSchemeOpenResult &result) {
    setWindowTitle(QString::fromStdString(result.Title));
    if (result.SelectControlFont)
        SetControlFont(FModel.Design.ControlFontIndex);
    OrientationApplied();
    MirrorSettings();
    ShowFieldWidth();
    ShowFieldHeight();
    FModel.RepaintPreview();
}

void TFormLorvaneMain::SetDialogQueryPrint(TDialogQueryPrint *dialog) {
    FPrintCommands->SetDialogQueryPrint(dialog);
}

void TFormLorvaneMain::PrintAction() {
    FPrintCommands->PrintAction();
}

void TFormLorvaneMain::PrinterSetupAction() {
    FPrintCommands->PrinterSetupAction();
}

// The steps of the orientation switch that do not turn the margins.
void TFormLorvaneMain::PrinterChanged() {
    FModel.ReadPrinterMetrics();
    ShowMarginEdits();
    ArrangeWindow();
    ShowFieldHeight();
    ShowFieldWidth();
    FModel.RepaintPreview();
}

// The preview takes a square of the client height on the left and shows the
// whole paper in it, divided by the smallest whole number that fits, centred.
// The date picker and the settings pages take the rest; their text keeps its
// size, and a page that does not fit scrolls. In a window too narrow for both
// the square gives way, so that the picker and the page tabs stay whole.
void TFormLorvaneMain::ArrangeWindow() {
    if (isMinimized())
        return;
    // The client area must be the present one, not the one of the next layout
    // pass, since the square is measured from it.
    if (layout())
        layout()->activate();

    QWidget *client = centralWidget();
    const int controlsWidth = PanelControls->minimumSizeHint().width();
    const int p = std::max(0, std::min(client->height(), client->width() - controlsWidth));
    PanelPreview->setGeometry(0, 0, p, p);
    PanelControls->setGeometry(p, 0, std::max(0, client->width() - p), client->height());

    const TPrinterMetricsRec &paper = FModel.Page().Metrics();
    const int divisor = FindPreviewDivisor(paper.PaperWidth, paper.PaperHeight, p, p);
    FModel.SetPreviewDivisor(divisor);
    const int boxWidth = std::max(0, paper.PaperWidth / divisor);
    const int boxHeight = std::max(0, paper.PaperHeight / divisor);
    PaintBoxPreview->setGeometry((p - boxWidth) / 2, (p - boxHeight) / 2, boxWidth, boxHeight);

    PaintBoxPreview->setVisible(true);
    FModel.SetPreviewCanvas(boxWidth, boxHeight);
    FModel.RepaintPreview();
    PageControlSettings->setVisible(true);
    PanelControls->setVisible(true);
}

double TFormLorvaneMain::ScreenScale() const {
    const QScreen *display = screen();
    const double dpi = display ? display->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? 96.0 / dpi : 1.0;
}

void TFormLorvaneMain::PaintPreview() {
    FModel.SetPreviewCanvas(PaintBoxPreview->width(), PaintBoxPreview->height());
    std::vector<std::string> tooWide;
    {
        QPainter painter(PaintBoxPreview);
        TQtCanvas canvas(painter);
        TSheetView view = FModel.SheetView(false, &tooWide);
        view.Minimised = isMinimized();
        DrawSheet(canvas, view);
    }
    if (tooWide.empty())
        return;
    // A modal box opened inside a paint event would paint recursively.
    QMetaObject::invokeMethod(
        this,
        [this, tooWide] { RunGuarded(FUi, [this, &tooWide] { ShowTextWarnings(&FUi, tooWide); }); },
        Qt::QueuedConnection);
}

void TFormLorvaneMain::FormShow() {
    if (FirstShow) {
        SetHint(DateTimePicker, QStringLiteral("Datum einstellen"));
        // The printer takes the design's orientation (portrait at start).
        FModel.ApplyOrientation();
        OrientationApplied();
    }
    DateChanged();
    if (FirstShow) {
        // The first show turns the page to portrait: still the start-up design.
        FFileCommands->MarkSaved();
        FirstShow = false;
    }
}

void TFormLorvaneMain::FormResize() {
    if (Closing)
        return;
    if (isActiveWindow()) {
        FArrangePending = false;
        ArrangeWindow();
    } else {
        FArrangePending = true;
    }
}

bool TFormLorvaneMain::event(QEvent *event) {
    if (event->type() == QEvent::StatusTip) {
        StatusPanel->setText(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TFormLorvaneMain::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // Restoring from minimised is no new showing.
    if (!event->spontaneous())
        RunGuarded(FUi, [this] { FormShow(); });
}

void TFormLorvaneMain::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    RunGuarded(FUi, [this] { FormResize(); });
}

void TFormLorvaneMain::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // The window manager may size a new window before it activates it.
    if (event->type() == QEvent::ActivationChange && FArrangePending && isActiveWindow() &&
        !Closing) {
        FArrangePending = false;
        RunGuarded(FUi, [this] { ArrangeWindow(); });
    }
}

void TFormLorvaneMain::closeEvent(QCloseEvent *event) {
    // Set while asking, so an edit losing its focus to the question stays quiet.
    Closing = true;
    bool leave = false;
    if (!RunGuarded(FUi, [this, &leave] { leave = FFileCommands->ConfirmLeaving(); }) || !leave) {
        Closing = false;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
