#include "FormLorvaneMain.h"

#include "ClientLayout.h"
#include "CommandGuard.h"
#include "DateTimePicker.h"
#include "DesignStep.h"
#include "DrawPrimitives.h"
#include "ExportCommands.h"
#include "FileCommands.h"
#include "Hints.h"
#include "LorvaneModel.h"
#include "MonthStepButtons.h"
#include "PaintBoxPreview.h"
#include "PreviewLayout.h"
#include "PreviewPicturePainter.h"
#include "PreviewScrollArea.h"
#include "PreviewZoom.h"
#include "PrintCommands.h"
#include "QtCanvas.h"
#include "QtDates.h"
#include "QtFileDialogs.h"
#include "QtText.h"
#include "SettingsPanel.h"
#include "SheetRenderer.h"
#include "TitleSheetPreview.h"
#include "ToolTipStyle.h"
#include "UndoCommands.h"
#include "WindowDocuments.h"
#include "WindowShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {
// The control font the command line asks for: the last of "SSerif", "Serif"
// and "Tahoma" given, exactly so spelt.
std::int32_t ControlFontOfArguments(const QStringList &arguments) {
    std::int32_t index = DefaultControlFontIndex;
    const QStringList &names = ControlFontSwitches();
    for (const QString &parameter : arguments)
        if (names.contains(parameter))
            index = static_cast<std::int32_t>(names.indexOf(parameter));
    return index;
}
} // namespace

TFormLorvaneMain::TFormLorvaneMain(TLorvaneModel &model, TUiServices &ui,
                                   const QStringList &arguments, QWidget *parent)
    : QMainWindow(parent), FModel(model), FUi(ui), FArguments(arguments) {
    setObjectName(QStringLiteral("FormLorvaneMain"));
    FUndoCommands = new TUndoCommands(this, FModel, FUi,
                                      [this](const TDesign &left) { ShowRestoredDesign(left); });
    ActEditUndo = FUndoCommands->Undo();
    ActEditRedo = FUndoCommands->Redo();
    CreateCommands();
    CreateMenus();
    CreateControls();
    FTitleSheetPreview = new TTitleSheetPreview(this, FModel, FUi, FDateTimePicker,
                                                [this] { FPaintBoxPreview->update(); });
    // The size the window returns to from maximised.
    resize(640, 480);
    FModel.OnRepaint = [this] {
        FTitleSheetPreview->Follow();
        FPaintBoxPreview->update();
    };
    FPrintCommands = std::make_unique<TPrintCommands>(FModel, FUi, this);
    CreatePrintHooks();
    FQtFileDialogs = std::make_unique<TQtFileDialogs>(this);
    FExportCommands = std::make_unique<TExportCommands>(FModel, FUi, *FQtFileDialogs, this);
    FExportCommands->Hooks.ShowStatus = [this](const QString &text) { ShowStatus(text); };
    FFileCommands = std::make_unique<TFileCommands>(FModel, FUi, *FQtFileDialogs);
    FFileCommands->Hooks.SchemeOpened = [this](const TSchemeOpenResult &result) {
        SchemeOpened(result);
    };
    ConnectCommands();
    FDocuments = new TWindowDocuments(*this, FUi, FArguments);
    new TWindowShortcuts(this);

    // Names, defaults, default holidays and the first
    // date-changed refresh; the printer then takes the design's orientation.
    FModel.Create();
    FModel.ApplyOrientation();
    FModel.OnSettingsReset = [this] {
        SetPickerDate(FModel.PickerDate());
        ShowDesign();
        FModel.RepaintPreview();
    };
    SetPickerDate(FModel.PickerDate());
    // The titles say "Lorvane" themselves: an empty display name keeps Qt from
    // adding one to each ("Lorvane: Familie — Lorvane 1.2.1").
    QApplication::setApplicationDisplayName(QString());
    setWindowTitle(QString::fromLatin1(Title));
    TToolTipStyle::Install();
    FModel.Design.ControlFontIndex = ControlFontOfArguments(FArguments);
    SetControlFont(FModel.Design.ControlFontIndex);
    FModel.SetScreenScale(ScreenScale());
    ShowDesign();
    // The start-up design counts as saved.
    FFileCommands->MarkSaved();
}

TFormLorvaneMain::~TFormLorvaneMain() {
    // The model may outlive the window (tests); it must not call into it then.
    FModel.OnRepaint = nullptr;
    FModel.OnSettingsReset = nullptr;
    FModel.OnHistoryChanged = nullptr;
}

void TFormLorvaneMain::CreatePrintHooks() {
    TPrintWindowHooks &printing = FPrintCommands->Hooks;
    printing.ShowMonth = [this](TDateTime date) {
        FTitleSheetPreview->ShowMonth();
        SetPickerDate(date);
        FModel.DateChanged();
        FModel.SetPreviewCanvas(FPaintBoxPreview->width(), FPaintBoxPreview->height());
        FModel.RepaintPreview();
        // A run gives the event loop no turn: show the month being printed now.
        FDateTimePicker->repaint();
        FPaintBoxPreview->repaint();
    };
    printing.RefreshPreview = [this] {
        FModel.SetPreviewCanvas(FPaintBoxPreview->width(), FPaintBoxPreview->height());
        FModel.RepaintPreview();
    };
    printing.SetOrientation = [this](bool portrait) { SetOrientation(portrait); };
    printing.PrinterChanged = [this] { PrinterChanged(); };
    printing.ShowStatus = [this](const QString &text) { ShowStatus(text); };
}

void TFormLorvaneMain::CreateControls() {
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setSizeGripEnabled(false);
    FStatusPanel = new QLabel(QStringLiteral("bereit"), status);
    FStatusPanel->setObjectName(QStringLiteral("StatusPanel"));
    // A long hint must not widen the window.
    FStatusPanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status->addWidget(FStatusPanel, 1);
    setStatusBar(status);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("PanelClient"));
    setCentralWidget(client);
    auto *arrangement = new TClientLayout(client);
    arrangement->addWidget(CreatePreview(client));

    // Beside the preview: the date picker above the settings pages.
    auto *controls = new QWidget(client);
    controls->setObjectName(QStringLiteral("PanelControls"));
    auto *column = new QVBoxLayout(controls);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    FDateTimePicker = new TDateTimePicker(controls);
    FDateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    ConnectGuarded(FDateTimePicker, &QDateTimeEdit::dateTimeChanged, this, FUi,
                   [this](const QDateTime &value) { DateTimePickerChange(value); });
    // Typed text is taken as it is; the refresh runs once more before it arrives.
    ConnectGuarded(FDateTimePicker, &TDateTimePicker::UserInput, this, FUi,
                   [this] { DateChanged(); });
    column->addWidget(NewPickerRow(FDateTimePicker, controls));
    CreateSettingsPanel(controls);
    column->addWidget(FSettingsPanel->Pages(), 1);
    arrangement->addWidget(controls);
}

// The paint box shows the whole paper, divided by the smallest whole number
// that fits it into the square, centred; zoomed, it scrolls.
QWidget *TFormLorvaneMain::CreatePreview(QWidget *client) {
    auto *panel = new QFrame(client);
    panel->setObjectName(QStringLiteral("PanelPreview"));
    panel->setFrameShape(QFrame::StyledPanel);
    FPreviewArea = NewPreviewScrollArea(panel);
    QWidget *sheet = FPreviewArea->widget();
    FPaintBoxPreview = new TPaintBoxPreview(sheet);
    FPaintBoxPreview->setObjectName(QStringLiteral("PaintBoxPreview"));
    FPaintBoxPreview->OnPaint = [this] { RunGuarded(FUi, [this] { PaintPreview(); }); };
    FPreviewPictures = std::make_unique<TPreviewPicturePainter>(
        FPaintBoxPreview, [box = FPaintBoxPreview] { box->update(); });
    FPreviewZoom = new TPreviewZoom(this, FPreviewArea, [this] { return ZoomBasis(); });
    FPreviewZoom->OnChanged = [this] { RunGuarded(FUi, [this] { ArrangePreview(); }); };
    if (auto *view = menuBar()->findChild<QMenu *>(QStringLiteral("MenuView"))) {
        view->addSeparator();
        FPreviewZoom->AddTo(view);
    }
    FPreviewLayout = new TPreviewLayout(
        sheet,
        [this] {
            const TPrinterMetricsRec &paper = FModel.Page().Metrics();
            return QSize(paper.PaperWidth, paper.PaperHeight);
        },
        [this] { return FPreviewZoom->Scale(); },
        [this](const TPreviewScale &scale, const QSize &box) {
            FModel.SetPreviewScale(scale.Multiplier, scale.Divisor);
            FModel.SetPreviewCanvas(box.width(), box.height());
            FModel.RepaintPreview();
        });
    FPreviewLayout->addWidget(FPaintBoxPreview);
    return panel;
}

void TFormLorvaneMain::CreateSettingsPanel(QWidget *controls) {
    const TPanelCommands commands = {
        {TPanelCommand::Holidays, ActCalendarHolidays},
        {TPanelCommand::Weekdays, ActCalendarWeekdays},
        {TPanelCommand::Months, ActCalendarMonths},
        {TPanelCommand::Zodiac, ActCalendarZodiac},
        {TPanelCommand::Ranges, ActCalendarRanges},
        {TPanelCommand::WeekNumberText, ActCalendarWeekNumText},
        {TPanelCommand::WeekNumbers, ActCalendarWeekNumbers},
        {TPanelCommand::ViewMargins, ActViewMargins},
        {TPanelCommand::ViewPrintableArea, ActViewPRNMargins},
    };
    TPanelHooks hooks;
    hooks.SetOrientation = [this](bool portrait) { SetOrientation(portrait); };
    hooks.StatusText = [this] { return FStatusPanel->text(); };
    hooks.ShowStatus = [this](const QString &text) { ShowStatus(text); };
    hooks.Closing = [this] { return Closing; };
    FSettingsPanel = new TSettingsPanel(this, FModel, FUi, commands, hooks);
    FSettingsPanel->Pages()->setParent(controls);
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

// Another typeface may need another width beside the preview: the client's
// layout follows.
void TFormLorvaneMain::ControlFontClick(std::int32_t index) {
    const TDesignStep step(FModel, "Steuerelementschrift");
    ControlFontRule(FModel, index);
    SetControlFont(FModel.Design.ControlFontIndex);
}

void TFormLorvaneMain::DateChanged() {
    FModel.DateChanged();
}

void TFormLorvaneMain::SetPickerDate(TDateTime value) {
    FModel.SetPickerDate(value);
    const QDateTime local = DateTimeFromSerial(value);
    const QSignalBlocker quiet(FDateTimePicker);
    FDateTimePicker->setDateTime(QDateTime(local.date(), local.time(), Qt::UTC));
}

void TFormLorvaneMain::DateTimePickerChange(const QDateTime &value) {
    FModel.SetPickerDate(SerialFromDateTime(value));
    DateChanged();
}

void TFormLorvaneMain::ShowStatus(const QString &text) {
    FStatusPanel->setText(text);
}

void TFormLorvaneMain::ShowDesign() {
    FSettingsPanel->Show(FModel.Design);
}

// Undo or redo brought back another design: its control font when that
// changed, its paper (the page may have turned), every control and the sheet.
void TFormLorvaneMain::ShowRestoredDesign(const TDesign &left) {
    if (FModel.Design.ControlFontIndex != left.ControlFontIndex)
        SetControlFont(FModel.Design.ControlFontIndex);
    PaperChanged();
}

// The paper or its margins changed: the preview is placed anew, and the
// controls show the turned or raised margins and the field size.
void TFormLorvaneMain::PaperChanged() {
    ArrangePreview();
    ShowDesign();
    FModel.RepaintPreview();
}

void TFormLorvaneMain::SetOrientation(bool portrait) {
    if (FModel.SetOrientation(portrait))
        PaperChanged();
}

void TFormLorvaneMain::PrinterChanged() {
    FModel.ReadPrinterMetrics();
    PaperChanged();
}

void TFormLorvaneMain::SetFileDialogs(TFileDialogs &dialogs) {
    FFileCommands->SetFileDialogs(dialogs);
    FExportCommands->SetFileDialogs(dialogs);
}

// Title, control font, the picker on the day the reset put it, every control
// and the sheet.
void TFormLorvaneMain::SchemeOpened(const TSchemeOpenResult &result) {
    setWindowTitle(QString::fromStdString(result.Title));
    if (result.SelectControlFont)
        SetControlFont(FModel.Design.ControlFontIndex);
    SetPickerDate(FModel.PickerDate());
    PaperChanged();
}

void TFormLorvaneMain::SetDialogQueryPrint(TDialogQueryPrint *dialog) {
    FPrintCommands->SetDialogQueryPrint(dialog);
}

void TFormLorvaneMain::PrintAction() {
    FPrintCommands->PrintAction();
}

void TFormLorvaneMain::PrinterSetupAction() {
    // Another paper or orientation moves margins: a step of its own.
    const TDesignStep step(FModel, StepLabelOf(FromQString(ActFilePrinterSetup->text())));
    FPrintCommands->PrinterSetupAction();
}

double TFormLorvaneMain::ScreenScale() const {
    const QScreen *display = screen();
    const double dpi = display ? display->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? 96.0 / dpi : 1.0;
}

void TFormLorvaneMain::PaintPreview() {
    FModel.SetPreviewCanvas(FPaintBoxPreview->width(), FPaintBoxPreview->height());
    if (FTitleSheetPreview->Shown()) {
        if (!isMinimized())
            FTitleSheetPreview->Paint(*FPaintBoxPreview, *FPreviewPictures);
        return;
    }
    std::vector<std::string> tooWide;
    {
        QPainter painter(FPaintBoxPreview);
        TQtCanvas canvas(painter);
        TSheetView view = FModel.SheetView(false, &tooWide);
        view.Minimised = isMinimized();
        FPreviewPictures->SetPaperScale(SurfaceDotsPerInch(FModel.Page(), view.Geometry));
        canvas.SetPicturePainter(FPreviewPictures.get());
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
        SetHint(FDateTimePicker, QStringLiteral("Datum einstellen"));
        FirstShow = false;
    }
    DateChanged();
}

bool TFormLorvaneMain::event(QEvent *event) {
    if (event->type() == QEvent::StatusTip) {
        ShowStatus(static_cast<QStatusTipEvent *>(event)->tip());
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
