#pragma once
// The main window on a fake A4 printer at 600 dpi with 50-pixel borders
// (2100 x 2970 dmm of paper, 21 dmm borders), a fixed day, recorded message
// boxes and scripted font and colour dialogs.
#include "ColorSwatch.h"
#include "FakePrinterPort.h"
#include "FixedClock.h"
#include "FormLorvaneMain.h"
#include "LorvaneModel.h"
#include "NumericEdit.h"
#include "RecordingUi.h"
#include "ScriptedChooser.h"
#include "SettingsPanel.h"
#include "WindowTools.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

#include <memory>

class TPanelFixture {
public:
    TFakePrinterPort Printer;
    TFixedClock Clock{EncodeDate(2024, 5, 3) + 0.5};
    TRecordingUi Ui;
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames(), &Ui};
    TScriptedChooser Chooser;
    std::unique_ptr<TFormLorvaneMain> Window;
    TSettingsPanel *Panel = nullptr;
    int Repaints = 0; // preview repaint requests

    TPanelFixture() {
        Window = std::make_unique<TFormLorvaneMain>(Model, Ui, QStringList{});
        Panel = Window->SettingsPanel;
        Panel->SetChooser(&Chooser);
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
    TNumericEdit *Edit(TNumericKind kind) { return Panel->Row(kind).Edit; }
    // The edit as the user types into it: its page in front, the focus in it.
    TNumericEdit *FocusEdit(TNumericKind kind) {
        TNumericEdit *edit = Edit(kind);
        ShowPageOf(edit);
        edit->setFocus();
        return edit;
    }

    void ShowPageOf(QWidget *control) { ::ShowPageOf(Window->PageControlSettings, control); }
};
