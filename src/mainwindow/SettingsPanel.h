#pragma once
// The controls of the three settings pages and their handlers: the numeric
// fields with their step buttons, the maximum width and height boxes, the
// switches, alignment groups and case pairs, the font buttons and the colour
// swatches, and the buttons of the calendar commands. Controls carry
// their names as object names. Each handler reads its control, runs one
// rule of the model and brings the controls into line; setting a control from
// code runs its handler as a user's change would.
//
// The page layout: "Seite/Datum" holds the window's margin, orientation and
// view panels and the date panel; "Monat/Woche" the month and weekday panels;
// "Optionen" the small texts and the date ranges, the moon and the hidden
// warnings switch.
#include "Canvas.h"
#include "CommandGuard.h"
#include "FontRules.h"
#include "SettingsRules.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;
class TChooserServices;
class TColorSwatch;
class TFormLorvaneMain;
class TLorvaneModel;
class TNumberField;
class TNumericEdit;
class TUiServices;

// One numeric field: caption, "+", "-", edit, "dmm".
struct TNumericRow {
    TNumericKind Kind = TNumericKind::DateSize;
    QLabel *Caption = nullptr;
    QToolButton *ButtonInc = nullptr;
    QToolButton *ButtonDec = nullptr;
    TNumericEdit *Edit = nullptr;
    TNumberField *Field = nullptr; // how the edit takes what is typed
    QLabel *Unit = nullptr;
    QString StatusReason; // put in the status bar on leaving, until a good value
};

// The three buttons of one alignment setting.
struct TAlignGroup {
    QRadioButton *Left = nullptr;
    QRadioButton *Center = nullptr;
    QRadioButton *Right = nullptr;
    std::uint8_t TSheetSettings::*Setting = nullptr;
};

class TSettingsPanel : public QObject {
    Q_OBJECT
public:
    static constexpr int NumericRowCount = 11;

    TSettingsPanel(TFormLorvaneMain &window, TLorvaneModel &model, TUiServices &ui);
    ~TSettingsPanel() override;

    // Who answers the font and colour dialogs; the panel's own Qt dialogs
    // unless a test puts its script here. Not owned.
    void SetChooser(TChooserServices *chooser);
    // The range editor chooses its colours with the same dialog.
    TChooserServices &Chooser() { return *FChooser; }

    // The controls follow the settings the model has just reset.
    void MirrorSettings();

    // The edit shows value; its change rule runs also when it already did.
    void SetNumericText(TNumericKind kind, std::int32_t value);
    TNumericRow &Row(TNumericKind kind) { return FRows[static_cast<int>(kind) - 1]; }

    // Handlers.
    void NumericEditChanged(TNumericKind kind);
    void NumericEditExit(TNumericKind kind);
    void StepButtonClick(TNumericKind kind, int step);
    void CheckBoxMaxWidthClick();
    void CheckBoxMaxHeightClick();
    void SwitchClick(QCheckBox *box, bool TSheetSettings::*setting, TColorSwatch *swatch,
                     bool refresh);
    void CaseBoxClick(QCheckBox *box, QCheckBox *partner, std::uint8_t TSheetSettings::*setting,
                      std::uint8_t code);
    void AlignClick(std::uint8_t TSheetSettings::*setting, std::uint8_t code);
    void CheckBoxUniFontClick();
    void WeekNumbersExecute();
    void FontButtonClick(TFontElement element);
    bool ChooseElementFont(TFontRec &font, bool copyToAll);
    void FontDialogApply(const TFontRec &dialogFont);
    void ChooseSwatchColor(TColorSwatch *swatch, TColor &setting);
    void PaintSwatch(TColorSwatch *swatch, int kind, TColor frameColor, TColor letterColor);
    void PaintMoon();

    // The font the preview's drawing surface was last given by a font choice;
    // the bold warning asks its weight.
    TCanvasFont PreviewFont;

    // "Seite/Datum"
    QCheckBox *CheckBoxMaxWidth = nullptr;
    QCheckBox *CheckBoxMaxHeight = nullptr;
    TColorSwatch *PaintBoxDateColor = nullptr;
    QPushButton *ButtonDateFont = nullptr;
    QPushButton *ButtonSetupHolidays = nullptr;
    QCheckBox *CheckBoxUniFont = nullptr;
    TAlignGroup DateAlign;
    QCheckBox *CheckBoxDateBorder = nullptr;
    QCheckBox *CheckBoxSundayBold = nullptr;
    QCheckBox *CheckBoxDayHighColor = nullptr;
    TColorSwatch *PaintBoxDayHighColor = nullptr;
    QCheckBox *CheckBoxDayLowColor = nullptr;
    TColorSwatch *PaintBoxDayLowColor = nullptr;

    // "Monat/Woche"
    QFrame *PanelMonthLayout = nullptr;
    QCheckBox *CheckBoxMonthVisible = nullptr;
    TColorSwatch *PaintBoxMonthColor = nullptr;
    QPushButton *ButtonMonthFont = nullptr;
    QPushButton *ButtonMonths = nullptr;
    TAlignGroup MonthAlign;
    QCheckBox *CheckBoxMonthBorder = nullptr;
    QCheckBox *CheckBoxYearVisible = nullptr;
    QCheckBox *CheckBoxMonthUpper = nullptr;
    QCheckBox *CheckBoxMonthLower = nullptr;
    QFrame *PanelWeekLayout = nullptr;
    QCheckBox *CheckBoxWeekVisible = nullptr;
    TColorSwatch *PaintBoxWeekColor = nullptr;
    QPushButton *ButtonWeekFont = nullptr;
    QPushButton *ButtonSetupWeekdays = nullptr;
    TAlignGroup WeekAlign;
    QCheckBox *CheckBoxWeekBorder = nullptr;
    QCheckBox *CheckBoxWeekShortnames = nullptr;
    QCheckBox *CheckBoxWeekUpper = nullptr;
    QCheckBox *CheckBoxWeekLower = nullptr;

    // "Optionen"
    QFrame *PanelOptions = nullptr;
    QPushButton *ButtonExtraFont = nullptr;
    QPushButton *ButtonZodiac = nullptr;
    TAlignGroup ExtraAlign;
    QCheckBox *CheckBoxWeekNumbers = nullptr;
    TColorSwatch *PaintBoxWeekNumbers = nullptr;
    QPushButton *Button1 = nullptr;
    QCheckBox *CheckBoxZodiak = nullptr;
    TColorSwatch *PaintBoxZodiac = nullptr;
    QCheckBox *CheckBoxHolidayText = nullptr;
    TColorSwatch *PaintBoxHolidayText = nullptr;
    QCheckBox *CheckBoxRanges = nullptr;
    QPushButton *ButtonRanges = nullptr;
    QFrame *PanelOptions1 = nullptr;
    QCheckBox *CheckBoxMoon = nullptr;
    TColorSwatch *PaintBoxMoon = nullptr;
    QFrame *PanelSetup = nullptr;
    QCheckBox *CheckBoxWarnings = nullptr;

private:
    // One file each.
    void CreatePageDate();
    void CreatePageMonthWeek();
    void CreatePageOptions();

    TNumericRow &AddNumericRow(QGridLayout *grid, QWidget *parent, TNumericKind kind,
                               const QString &caption, const char *editName,
                               const QString &editHint, const char *incName, const QString &incHint,
                               const char *decName, const QString &decHint);
    // The three buttons exist; they become one exclusive group for setting.
    void ConnectAlignGroup(TAlignGroup &group, std::uint8_t TSheetSettings::*setting);
    void ConnectSwitch(QCheckBox *box, bool TSheetSettings::*setting,
                       TColorSwatch *swatch = nullptr, bool refresh = true);
    void ConnectCasePair(QCheckBox *lower, QCheckBox *upper, std::uint8_t TSheetSettings::*setting);
    // Left button: the font's colour; right button: the frame colour.
    void ConnectFontSwatch(TColorSwatch *swatch, int kind, TColor TSheetSettings::*frame,
                           TFontRec TSheetSettings::*font);
    // Left click: the one colour.
    void ConnectColorSwatch(TColorSwatch *swatch, int kind, TColor TSheetSettings::*color);
    void ConnectMoonSwatch();

    void SelectAlign(const TAlignGroup &group, std::uint8_t code);
    void MaxMarginsClick(QCheckBox *box, void (*rule)(TLorvaneModel &, bool), TNumericKind first,
                         TNumericKind second);
    void ShowMarginsReadOnly(TNumericKind first, TNumericKind second, bool readOnly);
    void ActivateEdit(TNumericEdit *edit);
    int PreviewFontWeight() const;
    void RepaintFontSwatches(TFontElement element, bool all);

    template <typename Body> void Guarded(Body &&body);

    TFormLorvaneMain &FWindow;
    TLorvaneModel &FModel;
    TUiServices &FUi;
    std::unique_ptr<TChooserServices> FOwnChooser;
    TChooserServices *FChooser = nullptr;
    TNumericRow FRows[NumericRowCount];
    // The font button that opened the font dialog: its element takes what the
    // dialog's apply button hands over.
    TFontElement FFontOpener = TFontElement::Date;
};

template <typename Body> void TSettingsPanel::Guarded(Body &&body) {
    RunGuarded(FUi, std::forward<Body>(body));
}
