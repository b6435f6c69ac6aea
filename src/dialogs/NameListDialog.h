#pragma once
// The common part of the name editors (weekday names; month or zodiac names):
// a list of the names on the left, one edit for the selected name, buttons to
// load and save a name scheme file, OK and "Abbrechen". The main window hands
// the names in with SetNames and takes ConfirmedNames back after OK. Typing in
// the edit renames the selected entry letter by letter; the entry is found by
// its position, so a name that for a moment equals another one changes nothing
// else. The dialog is made once and keeps its scheme file name between uses.
#include "DialogServices.h"
#include "FixedDialog.h"
#include "ListBox.h"
#include "NameSchemeFile.h"

#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class TDialogEdit;
class TFileDialogs;
class TUiServices;

class TNameListDialog : public TFixedDialog {
    Q_OBJECT
public:
    ~TNameListDialog() override;

    // The working list, in display order.
    std::vector<std::string> Names;
    // Receives a scheme file's lines while it is read and checked.
    std::vector<std::string> LoadedLines;
    // The scheme file in use: set before each call, replaced by every scheme
    // loaded or saved here.
    std::string SchemeFileName;

    TListBox *ListBox = nullptr; // ListBoxWeekdayNames or ListBoxMonths
    QLabel *LabelName = nullptr;
    TDialogEdit *EditName = nullptr;
    QPushButton *ButtonSchemeLoad = nullptr;
    QPushButton *ButtonSchemeSave = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;

    // The main window's hand-over: Names and the list box := the first count
    // names, no entry selected, the scheme file name.
    void SetNames(std::int32_t count, const std::vector<std::string> &names,
                  const std::string &schemeFileName);
    // The names as the main window takes them after OK.
    std::vector<std::string> ConfirmedNames() const;

    // Position of the selected entry; -1 for an empty list. With none selected
    // the first is selected (quietly) and 0 returned.
    int SelectedNameIndex();
    // Brings the list box in line with Names, selects the first entry when none
    // is, shows the selected name in the edit; the list box takes the focus.
    void ShowSelectedName();

    TSchemeKind SchemeKind() const { return ActiveSchemeKind(); }
    // Reads and checks a scheme file of the dialog's kind into LoadedLines.
    bool ReadSchemeFile(const std::string &path);
    // LoadedLines become the working list and are shown.
    void ApplyLoadedScheme();
    // Writes the working list with its header; an empty list writes nothing.
    void WriteSchemeFile(const std::string &path);

    void SchemeLoadClick();
    void SchemeSaveClick();
    void OkClick();

    void SetUiServices(TUiServices *ui) { FServices.SetUi(ui); }
    void SetFileDialogs(TFileDialogs *files) { FServices.SetFiles(files); }

protected:
    struct TNameListSetup {
        const char *ObjectName;
        const char *Caption;
        const char *ListBoxName;
        int Rows;
        const char *EmptyNameMessage;
        const char *DuplicateNameMessage;
    };
    TNameListDialog(QWidget *parent, TUiServices *ui, TFileDialogs *files,
                    const TNameListSetup &setup);

    virtual TSchemeKind ActiveSchemeKind() const = 0;
    // The caption, set each time the dialog is shown.
    virtual QString Caption() const;

    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CreateControls(int rows);
    void FillListBox();
    void SelectQuietly(int row);
    void ListBoxClick();
    void EditNameChange(const QString &text);
    void EditNameExit(QWidget *next);
    void RefusedTyping(const QString &reason);
    void DialogActivate();

    TNameListSetup FSetup;
    TDialogServices FServices;
    // The first activation after a showing puts the focus on the list; later
    // ones (back from a message box or another program) leave focus and
    // selection where the user had them.
    bool FActivatePending = false;
};
