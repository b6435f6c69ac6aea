#pragma once
// The three settings pages "Seite/Datum", "Monat/Woche" and "Optionen", built
// from their row tables (SettingsRows.h), and their handlers. The binding goes
// one way: Show sets every control from a design under QSignalBlocker, and a
// handler reacts to the user only, sends exactly one change to the model (a
// rule of SettingsRules or FontRules, or the window's orientation switch) and
// then shows the design again. Controls carry their names as object names,
// which is how the rest of the program and the tests find them.
#include "Canvas.h"
#include "CommandGuard.h"
#include "SettingsRows.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QButtonGroup;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
class TChooserServices;
class TColorSwatch;
class TLorvaneModel;
class TNumberField;
class TNumericEdit;
class TUiServices;
struct TDesign;

// What the pages need of the window.
struct TPanelHooks {
    std::function<void(bool portrait)> SetOrientation;
    std::function<QString()> StatusText;
    std::function<void(const QString &text)> ShowStatus;
    std::function<bool()> Closing;
};

using TPanelCommands = std::map<TPanelCommand, QAction *>;

class TSettingsPanel : public QObject {
    Q_OBJECT
public:
    // owner: the window, parent of the dialogs and the pages' font source.
    TSettingsPanel(QWidget *owner, TLorvaneModel &model, TUiServices &ui,
                   const TPanelCommands &commands, TPanelHooks hooks);
    ~TSettingsPanel() override;

    // The page control "PageControlSettings" with the three pages.
    QTabWidget *Pages() const { return FPages; }

    // Every control shows the design: values, switches, the field size, the
    // orientation, which font buttons may be used, the swatches.
    void Show(const TDesign &design);

    // Who answers the font and colour dialogs; the panel's own Qt dialogs
    // unless a test puts its script here. Not owned. The range editor chooses
    // its colours with the same dialog.
    void SetChooser(TChooserServices *chooser);
    TChooserServices &Chooser() { return *FChooser; }

private:
    // One numeric field's controls.
    struct TNumericControl {
        TNumericKind Kind = TNumericKind::DateSize;
        const TSettingsRow *Row = nullptr; // names its changes
        TNumericEdit *Edit = nullptr;
        TNumberField *Field = nullptr; // how the edit takes what is typed
        QToolButton *Inc = nullptr;
        QToolButton *Dec = nullptr;
        QString StatusReason; // in the status bar since leaving, until a good value
    };
    // A control made from a row; Show reads the row's binding.
    struct TBoundControl {
        const TSettingsRow *Row;
        QWidget *Widget;
    };
    // Where the next control of a page goes (SettingsPageBuilder.cpp).
    struct TPageCursor;

    // Building (SettingsPageBuilder.cpp).
    QWidget *BuildPage(const char *name, const TPageRows &rows);
    void BuildRow(TPageCursor &cursor, const TSettingsRow &row);
    // Close rows, so that a page fits the panel beside the square preview.
    void TightenPages();
    void KeepTabOrder();
    // One builder per kind of row, with the handler of the switches, case
    // boxes, alignment and orientation buttons and commands (SettingsRowBuilders.cpp).
    QWidget *Build(QWidget *parent, const TSettingsRow &row, const TPanelBind &bind);
    QWidget *Build(QWidget *parent, const TSettingsRow &row, const TLabelBind &bind);
    QWidget *Build(QWidget *parent, const TSettingsRow &row, const TFieldSizeBind &bind);
    QWidget *Build(QWidget *parent, const TSettingsRow &row, const TSwitchBind &bind);
    QWidget *Build(QWidget *parent, const TSettingsRow &row, const TCaseBind &bind);
    QWidget *Build(QWidget *parent, const TSettingsRow &row, const TAlignBind &bind);
    QWidget *Build(QWidget *parent, const TSettingsRow &row, const TOrientationBind &bind);
    QWidget *Build(QWidget *parent, const TSettingsRow &row, const TFontBind &bind);
    QWidget *Build(QWidget *parent, const TSettingsRow &row, const TSwatchBind &bind);
    QWidget *Build(QWidget *parent, const TSettingsRow &row, const TCommandBind &bind);
    QWidget *Build(QWidget *parent, const TSettingsRow &row, const TPictureHeightBind &bind);
    QWidget *Build(QWidget *parent, const TSettingsRow &row, const TPicturePlaceBind &bind);
    // The numeric row's five controls go into grid, line by line.
    void BuildNumeric(QGridLayout *grid, QWidget *parent, const TSettingsRow &row,
                      const TNumericBind &bind);
    void ConnectNumeric(TNumericControl &control);
    QAction *Command(TPanelCommand command) const;
    TNumericControl &Numeric(TNumericKind kind) { return FNumeric[static_cast<int>(kind) - 1]; }

    // Showing (SettingsPanel.cpp). keepTyped: a field whose text stands for its
    // value, or was refused, keeps it (a change the user made elsewhere).
    void ShowSettings(const TDesign &design, bool keepTyped);
    void ShowControl(const TDesign &design, const TBoundControl &bound, bool keepTyped);
    bool KeepsTyping(const TNumericControl &control, std::int32_t value) const;
    void ShowNumber(TNumericControl &control, std::int32_t value);
    void ShowMarginsReadOnly(TNumericControl &control, bool readOnly);
    void ShowPictureHeight(QWidget *line, const TDesign &design);
    void ShowAfterChange();

    // Handlers (SettingsNumericFields.cpp, SettingsFontsColors.cpp).
    void NumericEditChanged(TNumericControl &control);
    void NumericEditExit(TNumericControl &control);
    void LeaveField(TNumericControl &control);
    void ForgetRefusal(TNumericControl &control);
    void StepButtonClick(TNumericControl &control, int step);
    void ActivateEdit(TNumericEdit *edit);
    void FontButtonClick(TFontElement element);
    bool ChooseElementFont(TFontElement element, bool copyToAll);
    void FontDialogApply(const TFontRec &dialogFont);
    int PreviewFontWeight() const;
    void SwatchRelease(const TSwatchBind &bind, Qt::MouseButton button);
    void PaintSwatch(TColorSwatch *swatch, const TSwatchBind &bind);

    template <typename Body> void Guarded(Body &&body) {
        RunGuarded(FUi, std::forward<Body>(body));
    }

    QWidget *FOwner;
    TLorvaneModel &FModel;
    TUiServices &FUi;
    TPanelCommands FCommands;
    TPanelHooks FHooks;
    std::unique_ptr<TChooserServices> FOwnChooser;
    TChooserServices *FChooser = nullptr;
    QTabWidget *FPages = nullptr;
    std::vector<TBoundControl> FControls;
    std::vector<std::pair<std::uint8_t TSheetSettings::*, QButtonGroup *>> FAlignGroups;
    TNumericControl FNumeric[static_cast<int>(TNumericKind::MoonSize)]; // by kind, from 1
    // The font button that opened the font dialog: its element takes what the
    // dialog's apply button hands over.
    TFontElement FFontOpener = TFontElement::Date;
    // The font the preview's drawing surface was last given by a font choice;
    // the bold warning asks its weight.
    TCanvasFont FPreviewFont;
};
