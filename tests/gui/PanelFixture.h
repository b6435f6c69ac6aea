#pragma once
// The main window on a fake A4 printer at 600 dpi with 50-pixel borders
// (2100 x 2970 dmm of paper, 21 dmm borders), a fixed day, recorded message
// boxes and scripted font and colour dialogs.
#include "ColorSwatch.h"
#include "FakePrinterPort.h"
#include "FormLorvaneMain.h"
#include "LorvaneModel.h"
#include "NumericEdit.h"
#include "RecordingUi.h"
#include "ScriptedChooser.h"
#include "SettingsPanel.h"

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

    TSheetSettings &S() { return Model.Settings; }

    bool ShowActive(int width = 1280, int height = 800) {
        Window->show();
        Window->activateWindow();
        if (!QTest::qWaitForWindowActive(Window.get()))
            return false;
        const int dx = Window->frameGeometry().width() - Window->width();
        const int dy = Window->frameGeometry().height() - Window->height();
        Window->resize(width - dx, height - dy);
        QCoreApplication::processEvents();
        Repaints = 0; // showing and arranging draw the sheet
        return true;
    }

    template <typename Control = QWidget> Control *Find(const QString &name) {
        return Window->findChild<Control *>(name);
    }
    TNumericEdit *Edit(TNumericKind kind) { return Panel->Row(kind).Edit; }

    // The page that holds the control comes to the front.
    void ShowPageOf(QWidget *control) {
        QTabWidget *pages = Window->PageControlSettings;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->widget(i)->isAncestorOf(control))
                pages->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
};
