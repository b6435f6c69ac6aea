#pragma once
// Editor of the date ranges ("Zeiträume"): named periods of whole days such as
// school holidays, tinting their days on the sheet. Like the holiday editor it
// works on a copy: the main window hands the ranges in (SetRanges), shows the
// dialog and takes Ranges and SchemeFileName back after OK. The list shows the
// ranges in the order of the table, which is the order a scheme keeps them in.
//
// A last day before the first is refused with the reason; moving the first
// day past the last takes the last day along, so the range keeps its length.
// Names may not hold "|" nor characters the files cannot hold.
#include "DateRange.h"
#include "TableEditorDialog.h"

#include <functional>
#include <string>
#include <vector>

class QDate;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class TFileDialogs;
class TListBox;
class TUiServices;
class TWholeRowsFrame;

class TDialogRanges : public TTableEditorDialog {
    Q_OBJECT
public:
    // Without ui or files the dialog shows Qt's message boxes and file dialogs itself.
    explicit TDialogRanges(QWidget *parent = nullptr, TUiServices *ui = nullptr,
                           TFileDialogs *files = nullptr);
    ~TDialogRanges() override;

    static constexpr int ClientWidth = 313;
    static constexpr int ClientHeight = 200;
    static constexpr const char *NewRangeName = "(Neuer Zeitraum)";

    // The working copy of the ranges.
    std::vector<TDateRange> Ranges;
    // Where a new range starts and ends (a day of the month on the sheet).
    int NewRangeDay = 0;
    // The colour dialog on a colour; true with the chosen one. Qt's own
    // dialog unless the window hands in its chooser.
    std::function<bool(TColor &color)> ChooseColor;

    TWholeRowsFrame *PanelRanges = nullptr; // holds the list in whole rows
    TListBox *ListBoxRanges = nullptr;
    QLabel *LabelFirstDay = nullptr;
    QDateEdit *DateEditFirstDay = nullptr;
    QLabel *LabelLastDay = nullptr;
    QDateEdit *DateEditLastDay = nullptr;
    QLabel *LabelColor = nullptr;
    QFrame *PanelColor = nullptr; // the swatch; a click chooses as the button does
    QPushButton *ButtonColor = nullptr;

    // The main window's hand-over: the ranges, the range scheme in use and the
    // day new ranges start on; the list holds every range, none selected.
    void SetRanges(const std::vector<TDateRange> &ranges, const std::string &schemeFileName,
                   int newRangeDay);

    // The range of the selected entry; with none selected the first entry is
    // selected (quietly) first. -1 for an empty list.
    int SelectedRangeIndex();
    void RefreshEditor() override;

    void ApplyLoadedScheme() override;
    void WriteSchemeFile(const std::string &path) override;

    void ButtonNewClick() override;
    void ButtonDeleteClick() override;
    void ColorClick();
    void OkClick() override;

protected:
    TImportReport MergeImported(const TImportResult &imported) override;
    void EditNameChange(const QString &text) override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreateControls();
    void FillListBox();
    void ShowDay(QDateEdit *edit, int daySerial);
    void ShowColor(TColor color);

    void FirstDayChange(const QDate &date);
    void LastDayChange(const QDate &date);

    // A refused last day is reported once its key or focus change is handled;
    // OK waits for that.
    bool FRefusalPending = false;
};
