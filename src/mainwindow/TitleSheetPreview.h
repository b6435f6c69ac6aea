#pragma once
// "Ansicht → Titelblatt" (Ctrl+T): the preview shows the year's title sheet
// in place of the month, drawn as the print job draws it, on the preview's
// paper, zoom and scroll. The command is enabled while the design has a title
// sheet (a title picture or a title text). A date chosen in any way (picker,
// month steps, Page Up/Down, a run of prints showing its months) and a design
// without title sheet bring the month back. The status bar names the sheet
// shown, "Titelblatt 2024", as the picker names the month otherwise.
//
// Only the view changes: the month shown stays the picker's, so "the current
// sheet" of printing and exporting stays that month.
#include <QObject>

#include <functional>

class QAction;
class QLabel;
class QMainWindow;
class QWidget;
class TDateTimePicker;
class TLorvaneModel;
class TPreviewPicturePainter;
class TUiServices;

class TTitleSheetPreview : public QObject {
public:
    // Adds the command to the window and its "Ansicht" menu and a label to
    // its status bar; repaint asks the preview to be painted anew.
    TTitleSheetPreview(QMainWindow *window, TLorvaneModel &model, TUiServices &ui,
                       TDateTimePicker *picker, std::function<void()> repaint);

    QAction *Action() const { return FAction; }
    // Whether the preview shows the title sheet now.
    bool Shown() const;
    // After any change of the design: the command follows whether there is a
    // title sheet; without one the month is shown again.
    void Follow();
    // The preview shows the month again.
    void ShowMonth();
    // The title sheet onto the preview's paint box, its picture through the
    // preview's decoder.
    void Paint(QWidget &box, TPreviewPicturePainter &pictures) const;

private:
    void SetShown(bool shown);
    // The status bar's name of the sheet: the title sheet of the year shown.
    void NameSheet();

    TLorvaneModel &FModel;
    std::function<void()> FRepaint;
    QAction *FAction = nullptr;
    QLabel *FStatus = nullptr;
    bool FShown = false;
};
