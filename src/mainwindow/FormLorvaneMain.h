#pragma once
// The main window: the preview on the left, the date picker and the settings
// pages on the right (TClientLayout arranges them), the menu and the status bar
// with the long hints. It holds no sheet state of its own: the settings pages
// show the model's design and send the user's changes to the model; the
// window shows the design anew after a change that touches many controls at
// once (a reset, an opened scheme, another orientation or printer).
#include "DateSerial.h"
#include "Version.h"

#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class TDateTimePicker;
class TDialogQueryPrint;
class TExportCommands;
class TFileCommands;
class TFileDialogs;
class TLorvaneModel;
class TPaintBoxPreview;
class TPreviewLayout;
class TPreviewZoom;
class QScrollArea;
struct TZoomBasis;
class TPreviewPicturePainter;
class TPrintCommands;
class TSettingsPanel;
class TTitleSheetPreview;
class TUiServices;
class TWindowDocuments;
class TUndoCommands;
struct TDesign;
struct TSchemeOpenResult;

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
    // Orientation switch: printer, margins, controls, preview.
    void SetOrientation(bool portrait);
    // Another printer or paper: page layout, margins, controls, preview.
    void PrinterChanged();
    // 96 / the screen's logical dpi: device-independent text sizes.
    double ScreenScale() const;
    // The preview's zoom and its commands.
    TPreviewZoom &PreviewZoom() { return *FPreviewZoom; }
    // "Ansicht → Titelblatt": the title sheet in the preview.
    TTitleSheetPreview &TitleSheetPreview() { return *FTitleSheetPreview; }

    // The settings pages, with the font and colour dialogs they use.
    TSettingsPanel &SettingsPanel() { return *FSettingsPanel; }
    // Printing: the print dialog made at start-up, the print command and the
    // printer setup.
    void SetDialogQueryPrint(TDialogQueryPrint *dialog);
    TPrintCommands &PrintCommands() { return *FPrintCommands; }
    void PrintAction();
    void PrinterSetupAction();
    // Sheets to PDF, PNG or SVG files and the year to an iCalendar file.
    TExportCommands &ExportCommands() { return *FExportCommands; }
    // Opening and saving calendar schemes and the export's file names; tests
    // hand in scripted file dialogs.
    TFileCommands &FileCommands() { return *FFileCommands; }
    void SetFileDialogs(TFileDialogs &dialogs);
    // The command line's scheme, drops, the recent list and the help.
    TWindowDocuments &Documents() { return *FDocuments; }
    TLorvaneModel &Model() { return FModel; }

    // Commands.
    QAction *ActFileOpen = nullptr;
    QAction *ActFileSave = nullptr;
    QAction *ActFileSaveAs = nullptr;
    QAction *ActFilePrint = nullptr;
    QAction *ActFilePrinterSetup = nullptr;
    QAction *ActFileExport = nullptr;
    QAction *ActFileExportIcs = nullptr;
    QAction *ActFilePrintShop = nullptr;
    QAction *ActFileExit = nullptr;
    QAction *ActEditUndo = nullptr;
    QAction *ActEditRedo = nullptr;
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
    QAction *ActCalendarPictures = nullptr;
    QAction *ActHelpAbout = nullptr;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // MainWindowCommands.cpp
    void CreateCommands();
    void CreateControlFontCommands();
    void CreateRegionCommands();
    void CreateMenus();
    void ConnectCommands();
    // FormLorvaneMain.cpp
    void CreateControls();
    void CreatePrintHooks();
    QWidget *CreatePreview(QWidget *client);
    // PreviewScrollArea.cpp
    TZoomBasis ZoomBasis() const;
    // The preview placed anew for the paper and the zoom.
    void ArrangePreview();
    void CreateSettingsPanel(QWidget *controls);

    void ShowDesign();
    void ShowRestoredDesign(const TDesign &left);
    void PaperChanged();
    void SchemeOpened(const TSchemeOpenResult &result);
    void FormShow();
    void PaintPreview();
    void ControlFontClick(std::int32_t index);
    void DateTimePickerChange(const QDateTime &value);
    void ShowStatus(const QString &text);

    TLorvaneModel &FModel;
    TUiServices &FUi;
    QStringList FArguments;
    QAction *FControlFontCommands[4] = {};
    QLabel *FStatusPanel = nullptr;
    TPaintBoxPreview *FPaintBoxPreview = nullptr;
    TPreviewLayout *FPreviewLayout = nullptr;
    TPreviewZoom *FPreviewZoom = nullptr;
    TTitleSheetPreview *FTitleSheetPreview = nullptr;
    QScrollArea *FPreviewArea = nullptr;
    TDateTimePicker *FDateTimePicker = nullptr;
    TSettingsPanel *FSettingsPanel = nullptr;
    TUndoCommands *FUndoCommands = nullptr;
    std::unique_ptr<TPrintCommands> FPrintCommands;
    std::unique_ptr<TExportCommands> FExportCommands;
    std::unique_ptr<TFileDialogs> FQtFileDialogs;
    std::unique_ptr<TFileCommands> FFileCommands;
    // Decoded pictures at preview size; goes before the paint box it repaints.
    std::unique_ptr<TPreviewPicturePainter> FPreviewPictures;
    TWindowDocuments *FDocuments = nullptr;
};
