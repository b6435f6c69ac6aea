#pragma once
// Editor of the holiday table ("Feiertage"). It works on copies: the main
// window hands in the holiday lines and the default records (SetHolidays),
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
// stored; leaving the field or OK says why. The weekday a holiday relative to
// another date steps to is chosen beside the difference. A region's table,
// or the birthdays and yearly events of a calendar or address book, come into
// the working list as a loaded scheme does.
#include "DialogServices.h"
#include "FixedDialog.h"
#include "HolidayRec.h"
#include "ListBox.h"

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class TDialogEdit;
class TFileDialogs;
class TUiServices;

class TDialogHolidays : public TFixedDialog {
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
    // Copy of the default records; only used to recognise default holidays.
    std::vector<THolidayRec> HolidayDates;
    // Some line is Easter Sunday (relative, day 0, difference 0).
    bool EasterExists = false;
    // Receives a scheme file's lines while it is read and checked.
    std::vector<std::string> LoadedLines;
    // The holiday scheme in use: set before each call, replaced by every scheme
    // loaded or saved here.
    std::string SchemeFileName;
    // Where the regions' holiday schemes are looked for.
    std::vector<std::string> RegionFolders;
    // The calendar or address book imported last; the next import starts there.
    std::string ImportFileName;

    QFrame *BevelFrame = nullptr;
    TWholeRowsFrame *PanelHolidayNames = nullptr; // holds the list in whole rows
    TListBox *ListBoxHolidayNames = nullptr;
    QLabel *LabelName = nullptr;
    TDialogEdit *EditName = nullptr;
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
    QLabel *LabelRegion = nullptr;
    QComboBox *ComboBoxRegion = nullptr; // in the order of Regions()
    QPushButton *ButtonNew = nullptr;
    QPushButton *ButtonDelete = nullptr;
    QPushButton *ButtonSchemeLoad = nullptr;
    QPushButton *ButtonSchemeSave = nullptr;
    QPushButton *ButtonImport = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;

    // The main window's hand-over: the lines, the default records and the scheme
    // file name; the list holds every line's name, none selected. Throws
    // EConvertError for a line the holiday reader cannot read.
    void SetHolidays(const std::vector<std::string> &lines, const std::vector<THolidayRec> &dates,
                     const std::string &schemeFileName);
    // The lines as the main window takes them after OK.
    std::vector<std::string> ConfirmedLines() const;

    // The line bound to the selected entry; -1 for an empty list. With none
    // selected the first entry is selected (quietly) first.
    int SelectedHolidayIndex();
    // Enables the controls and shows the selected holiday.
    void RefreshEditor();

    bool ReadSchemeFile(const std::string &path);
    void ApplyLoadedScheme();
    void WriteSchemeFile(const std::string &path);

    void ListBoxClick();
    void ButtonNewClick();
    void ButtonDeleteClick();
    void SchemeLoadClick();
    void SchemeSaveClick();
    // Loads the table of Regions()[index] as "Laden..." loads a scheme.
    void RegionChoice(int index);
    void ImportClick();
    void OkClick();

    // The region whose scheme is SchemeFileName is shown as chosen, or none.
    void ShowRegionInUse();

    void SetUiServices(TUiServices *ui) { FServices.SetUi(ui); }
    void SetFileDialogs(TFileDialogs *files) { FServices.SetFiles(files); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreateControls();
    // The list anew from HolidayLines: names sorted, each bound to its line.
    void FillListBox();
    // Inserts at the sorted place and gives the entry's row.
    int InsertSorted(const QString &name, int lineIndex);
    void SelectQuietly(int row);
    static int LineIndexOf(const QListWidgetItem *item);

    THolidayRec Holiday(int index) const;
    void StoreHoliday(int index, const THolidayRec &record);
    // Reads the selected holiday, lets change alter it and writes it back.
    template <typename Change> void ChangeSelected(Change &&change);

    void EditNameChange(const QString &text);
    void EditNameExit(QWidget *next);
    void DateKindClick(QRadioButton *button);
    void EditNumChange(QLineEdit *edit, int minimum, std::int32_t THolidayRec::*member,
                       int maximum);
    void EditNumExit(QLineEdit *edit, int minimum, std::int32_t THolidayRec::*member, int maximum,
                     QWidget *next);
    // Day and month as the two edits would make them; false when either is no
    // number within its limits.
    bool TypedDayAndMonth(int &day, int &month) const;
    void RefuseDayInNoYear(QLineEdit *edit, int day, int month);
    void ShowWeekday(bool enabled, std::int32_t weekday);
    void PullFocusBack(QWidget *edit);
    void RefusedTyping(const QString &reason);

    TDialogServices FServices;
    bool FPullingFocus = false;
};
