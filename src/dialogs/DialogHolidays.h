#pragma once
// Editor of the holiday table ("Feiertage"). It works on copies: the main
// window hands in the holiday lines (SetHolidays),
// shows the dialog and takes HolidayLines and SchemeFileName
// back after OK. Every change is written at once into the working line in the
// holiday text form.
//
// The list shows the names sorted; each entry stays bound to its line by
// position (kept in the entry), not by name, so a name being typed that for a
// moment equals another holiday's never changes the other one. Names may not
// hold "|", the field separator of the text form, nor characters the files
// cannot hold: such keystrokes are refused with the reason.
//
// A day and month that no year has (31.4., 30.2.; 29.2. is fine) are not
// stored; leaving the field or OK says why. The years a holiday holds in
// ("gilt von … bis …", either may stay empty) are checked the same way. The weekday a holiday
// relative to another date steps to is chosen beside the difference. A region's table, or the
// birthdays and yearly events of a calendar or address book, come into the working list as a loaded
// scheme does.
#include "HolidayRec.h"
#include "ListBox.h"
#include "TableEditorDialog.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QRadioButton;
class TDialogEdit;
class TNumberField;
class TFileDialogs;
class TNumberField;
class TUiServices;

class TDialogHolidays : public TTableEditorDialog {
    Q_OBJECT
public:
    // Without ui or files the dialog shows Qt's message boxes and file dialogs itself.
    explicit TDialogHolidays(QWidget *parent = nullptr, TUiServices *ui = nullptr,
                             TFileDialogs *files = nullptr);
    ~TDialogHolidays() override;

    static constexpr int ClientWidth = 399;
    static constexpr int ClientHeight = 265;
    static constexpr const char *NewHolidayName = "(Neuer Feiertag)";

    // The working copy of the holiday table, one text line per holiday.
    std::vector<std::string> HolidayLines;
    // Some line is Easter Sunday (relative, day 0, difference 0).
    bool EasterExists = false;
    // Where the regions' holiday schemes are looked for.
    std::vector<std::string> RegionFolders;

    TWholeRowsFrame *PanelHolidayNames = nullptr; // holds the list in whole rows
    TListBox *ListBoxHolidayNames = nullptr;
    QRadioButton *RadioButtonDateFix = nullptr;
    QRadioButton *RadioButtonDateEaster = nullptr;
    QRadioButton *RadioButtonDateOther = nullptr;
    QLabel *LabelDay = nullptr;
    TDialogEdit *EditDay = nullptr;
    QLabel *LabelMonth = nullptr;
    TDialogEdit *EditMonth = nullptr;
    QLabel *LabelDiff = nullptr;
    TDialogEdit *EditDiff = nullptr;
    QLabel *LabelWeekday = nullptr;
    QComboBox *ComboBoxWeekday = nullptr; // item data: 1 = Sunday ... 7 = Saturday
    QCheckBox *CheckBoxHighLighted = nullptr;
    // "gilt von … bis …": the years the holiday holds in; empty leaves that end open.
    QLabel *LabelFirstYear = nullptr;
    TDialogEdit *EditFirstYear = nullptr;
    QLabel *LabelLastYear = nullptr;
    TDialogEdit *EditLastYear = nullptr;
    QLabel *LabelRegion = nullptr;
    QComboBox *ComboBoxRegion = nullptr; // in the order of Regions()

    // The main window's hand-over: the lines and the scheme file name; the
    // list holds every line's name, none selected. Throws EConvertError for a
    // line the holiday reader cannot read.
    void SetHolidays(const std::vector<std::string> &lines, const std::string &schemeFileName);
    // The lines as the main window takes them after OK.
    std::vector<std::string> ConfirmedLines() const;

    // The line bound to the selected entry; -1 for an empty list. With none
    // selected the first entry is selected (quietly) first.
    int SelectedHolidayIndex();
    void RefreshEditor() override;

    void ApplyLoadedScheme() override;
    // An empty table writes no file.
    void WriteSchemeFile(const std::string &path) override;

    void ButtonNewClick() override;
    void ButtonDeleteClick() override;
    // Both show afterwards which region's scheme is in use.
    void SchemeLoadClick() override;
    void SchemeSaveClick() override;
    // Loads the table of Regions()[index] as "Laden..." loads a scheme.
    void RegionChoice(int index);
    void OkClick() override;

    // The region whose scheme is SchemeFileName is shown as chosen, or none.
    void ShowRegionInUse();

protected:
    TImportReport MergeImported(const TImportResult &imported) override;
    void EditNameChange(const QString &text) override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateRuleControls();
    void ArrangeControls();
    void ConnectChoices();
    void ConnectNumberFields();
    void ConnectYearFields();
    // The list anew from HolidayLines: names sorted, each bound to its line.
    void FillListBox();
    // Inserts at the sorted place and gives the entry's row.
    int InsertSorted(const QString &name, int lineIndex);
    static int LineIndexOf(const QListWidgetItem *item);

    THolidayRec Holiday(int index) const;
    void StoreHoliday(int index, const THolidayRec &record);
    // Reads the selected holiday, lets change alter it and writes it back.
    void ChangeSelected(const std::function<void(THolidayRec &)> &change);

    void EditNameExit(QWidget *next);
    void DateKindClick(QRadioButton *button);
    void EditNumChange(TNumberField *field, int minimum, std::int32_t THolidayRec::*member,
                       int maximum);
    void EditNumExit(QLineEdit *edit, int minimum, std::int32_t THolidayRec::*member, int maximum,
                     QWidget *next);
    // Day and month as the two edits would make them; false when either is no
    // number within its limits.
    bool TypedDayAndMonth(int &day, int &month) const;
    void RefuseDayInNoYear(QLineEdit *edit, int day, int month);
    void ShowWeekday(bool enabled, std::int32_t weekday);
    void EditYearChange(TNumberField *field, std::int32_t THolidayRec::*member);
    // The two years as typed, when both are years or empty; false otherwise.
    bool TypedYears(int &first, int &last) const;
    // A first year after the last is refused where it was typed; true when in order.
    bool YearsInOrder(QLineEdit *typed);
    void PullFocusBack(QWidget *edit);

    bool FPullingFocus = false;
};
