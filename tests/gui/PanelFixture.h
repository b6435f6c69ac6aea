#pragma once
// The main window on a fake A4 printer at 600 dpi with 50-pixel borders
// (2100 x 2970 dmm of paper, 21 dmm borders), a fixed day, recorded message
// boxes and scripted font and colour dialogs.
#include "ColorSwatch.h"
#include "FakePrinterPort.h"
#include "FixedClock.h"
#include "FormLorvaneMain.h"
#include "LorvaneModel.h"
#include "NumberField.h"
#include "NumericEdit.h"
#include "RecordingUi.h"
#include "ScriptedChooser.h"
#include "SettingsPanel.h"
#include "WindowTools.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

class TPanelFixture {
public:
    TFakePrinterPort Printer;
    TFixedClock Clock{EncodeDate(2024, 5, 3) + 0.5};
    TRecordingUi Ui;
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames(), &Ui};
    TScriptedChooser Chooser;
    std::unique_ptr<TFormLorvaneMain> Window;
    int Repaints = 0; // preview repaint requests

    TPanelFixture() {
        Window = std::make_unique<TFormLorvaneMain>(Model, Ui, QStringList{});
        Window->SettingsPanel().SetChooser(&Chooser);
        const auto repaint = Model.OnRepaint;
        Model.OnRepaint = [this, repaint] {
            ++Repaints;
            repaint();
        };
    }

    TSheetSettings &S() { return Model.Design.Settings; }

    bool ShowActive(int width = 1280, int height = 800) {
        if (!ShowActiveAt(*Window, QSize(width, height)))
            return false;
        Repaints = 0; // showing and arranging draw the sheet
        return true;
    }

    template <typename Control = QWidget> Control *Find(const QString &name) {
        return Window->findChild<Control *>(name);
    }
    QCheckBox *Box(const char *name) { return ChildNamed<QCheckBox>(*Window, name); }
    QRadioButton *Radio(const char *name) { return ChildNamed<QRadioButton>(*Window, name); }
    QPushButton *Button(const char *name) { return ChildNamed<QPushButton>(*Window, name); }
    TColorSwatch *Swatch(const char *name) { return ChildNamed<TColorSwatch>(*Window, name); }

    // A numeric field's edit, its "+" and "-" and the rule of its typing.
    static QString FieldName(TNumericKind kind) {
        static const char *const names[] = {
            "DateSize",    "MonthSize", "WeekSize",     "MonthHeight", "WeekHeight", "MarginLeft",
            "MarginRight", "MarginTop", "MarginBottom", "ExtraSize",   "MoonSize"};
        return QString::fromLatin1(names[static_cast<int>(kind) - 1]);
    }
    TNumericEdit *Edit(TNumericKind kind) {
        return Find<TNumericEdit>(QStringLiteral("Edit") + FieldName(kind));
    }
    QToolButton *Inc(TNumericKind kind) {
        return Find<QToolButton>(QStringLiteral("Button") + FieldName(kind) +
                                 QStringLiteral("Inc"));
    }
    QToolButton *Dec(TNumericKind kind) {
        return Find<QToolButton>(QStringLiteral("Button") + FieldName(kind) +
                                 QStringLiteral("Dec"));
    }
    TNumberField *Field(TNumericKind kind) { return Edit(kind)->findChild<TNumberField *>(); }
    // The edit as the user types into it: its page in front, the focus in it.
    TNumericEdit *FocusEdit(TNumericKind kind) {
        TNumericEdit *edit = Edit(kind);
        ShowPageOf(edit);
        edit->setFocus();
        return edit;
    }

    void ShowPageOf(QWidget *control) {
        ::ShowPageOf(ChildNamed<QTabWidget>(*Window, "PageControlSettings"), control);
    }
};
