#pragma once
// The main window: the preview on the left, the date picker and the settings
// pages on the right, the menu and the status bar with the long hints. It
// holds no sheet state of its own; every handler reads its control, runs one
// operation of the model and brings the controls into line. Window sizes and
// the preview's divisor are arranged here on every resize.
#include "DateSerial.h"
#include "Version.h"

#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QMenu;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class TDateTimePicker;
class TDialogQueryPrint;
class TLorvaneModel;
class TPaintBoxPreview;
class TExportCommands;
class TPrintCommands;
class TSettingsPanel;
class TFileCommands;
class TFileDialogs;
struct TSchemeOpenResult;
class TUiServices;

class TFormLorvaneMain : public QMainWindow {
    Q_OBJECT
public:
    // arguments: the command-line parameters without the program name.
    TFormLorvaneMain(TLorvaneModel &model, TUiServices &ui, const QStringList &arguments,
                     QWidget *parent = nullptr);
    ~TFormLorvaneMain() override;

    static constexpr const char *Title = "Lorvane " LORVANE_VERSION;

    bool FirstShow = true;
    bool Closing = false;

    // Typeface of the controls by ControlFontIndex; the matching command is ticked.
    void SetControlFont(std::int32_t index);
    // The date-changed refresh of the model for the picker's date.
    void DateChanged();
    // Puts a date on the picker from code: no date-changed refresh.
    void SetPickerDate(TDateTime value);
    // Orientation switch: printer, margins, window arrangement, field size, sheet.
    void SetOrientation(bool portrait);
    // The window follows the orientation the model has put the printer in.
    void OrientationApplied();
    void ArrangeWindow();
    // 96 / the screen's logical dpi: device-independent text sizes.
    double ScreenScale() const;
    void ShowFieldHeight();
    void ShowFieldWidth();

    // Printing: the print dialog made at start-up, the print command, the
    // printer setup, and the layout anew after another printer or paper.
    void SetDialogQueryPrint(TDialogQueryPrint *dialog);
    TPrintCommands &PrintCommands() { return *FPrintCommands; }
    // Sheets to PDF, PNG or SVG files and the year to an iCalendar file.
    TExportCommands &ExportCommands() { return *FExportCommands; }
    // Opening and saving calendar schemes and the export's file names; tests
    // hand in scripted file dialogs.
    TFileCommands &FileCommands() { return *FFileCommands; }
    void SetFileDialogs(TFileDialogs &dialogs);
    // The window follows a scheme the model has opened: title, control font,
    // orientation, every control and the sheet.
    void SchemeOpened(const TSchemeOpenResult &result);
    void PrintAction();
    void PrinterSetupAction();
    void PrinterChanged();

    // Commands.
    QAction *ActFileOpen = nullptr;
    QAction *ActFileSave = nullptr;
    QAction *ActFileSaveAs = nullptr;
    QAction *ActFilePrint = nullptr;
    QAction *ActFilePrinterSetup = nullptr;
    QAction *ActFileExport = nullptr;
    QAction *ActFileExportIcs = nullptr;
    QAction *ActFileExit = nullptr;
    QAction *ActViewFontMSSansSerif = nullptr;
    QAction *ActViewFontMSSerif = nullptr;
    QAction *ActViewFontTahoma = nullptr;
    QAction *ActViewFontTimesNewRoman = nullptr;
    QAction *ActViewMargins = nullptr;
    QAction *ActViewPRNMargins = nullptr;
    QAction *ActCalendarHolidays = nullptr;
    // One a region, in the order of Regions(), the region's code as data.
    std::vector<QAction *> ActCalendarRegions;
    QAction *ActCalendarRanges = nullptr;
    QAction *ActCalendarWeekdays = nullptr;
    QAction *ActCalendarWeekNumbers = nullptr;
    QAction *ActCalendarWeekNumText = nullptr;
    QAction *ActCalendarMonths = nullptr;
    QAction *ActCalendarZodiac = nullptr;
    QAction *ActHelpAbout = nullptr;

    QMenu *MenuFile = nullptr;
    QMenu *MenuView = nullptr;
    QMenu *MenuViewControlFont = nullptr;
    QMenu *MenuCalendar = nullptr;
    QMenu *MenuCalendarRegions = nullptr;
    QMenu *MenuHelp = nullptr;

    // Controls.
    QStatusBar *StatusBar = nullptr;
    QLabel *StatusPanel = nullptr;
    QFrame *PanelPreview = nullptr;
    TPaintBoxPreview *PaintBoxPreview = nullptr;
    QWidget *PanelControls = nullptr;
    TDateTimePicker *DateTimePicker = nullptr;
    QTabWidget *PageControlSettings = nullptr;
    QWidget *TabSheetPageDate = nullptr;
    QWidget *TabSheetMonthWeek = nullptr;
    QWidget *TabSheetOptions = nullptr;
    QFrame *PanelMargins = nullptr;
    QRadioButton *RadioButtonPortrait = nullptr;
    QRadioButton *RadioButtonLandscape = nullptr;
    QCheckBox *CheckBoxShowMargins = nullptr;
    QCheckBox *CheckBoxShowPRNMargins = nullptr;
    QFrame *PanelDateLayout = nullptr;
    QLabel *LabelDateWidth = nullptr;
    QLabel *LabelDateHeight = nullptr;
    // The fields, switches, fonts and colours of the three settings pages.
    TSettingsPanel *SettingsPanel = nullptr;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateCommands();
    void CreateMenus();
    void CreateControls();
    QWidget *CreatePageDate();

    void MirrorSettings();
    void ShowMarginEdits();
    void FormShow();
    void FormResize();
    void PaintPreview();
    void ControlFontClick(std::int32_t index);
    void ViewMarginsExecute();
    void ViewPRNMarginsExecute();
    void DateTimePickerChange(const QDateTime &value);

    TLorvaneModel &FModel;
    TUiServices &FUi;
    QStringList FArguments;
    QAction *FControlFontCommands[4] = {};
    // A resize that came while another window was active is caught up on activation.
    bool FArrangePending = false;
    std::unique_ptr<TPrintCommands> FPrintCommands;
    std::unique_ptr<TExportCommands> FExportCommands;
    std::unique_ptr<TFileDialogs> FQtFileDialogs;
    std::unique_ptr<TFileCommands> FFileCommands;
};
