#pragma once
// What the holiday and the range editor have in common: a frame with the list
// and its "Neu" and "Löschen" on the left, the selected entry with its name
// and the buttons for the whole table ("Laden...", "Speichern...",
// "Importieren...") on the right, OK and "Abbrechen" below the frame. The
// editor makes its list and the rest of its entry, hands them to
// ArrangeEditor and answers the buttons in its handlers.
#include "DialogServices.h"
#include "FixedDialog.h"
#include "ImportButton.h"
#include "NameSchemeFile.h"

#include <initializer_list>
#include <string>
#include <vector>

class QFrame;
class QLabel;
class QLayout;
class QPushButton;
class TDialogEdit;
class TFileDialogs;
class TListBox;
class TUiServices;
class TWholeRowsFrame;
struct TImportReport;

class TTableEditorDialog : public TFixedDialog {
    Q_OBJECT
public:
    // Receives a scheme file's lines while it is read and checked.
    std::vector<std::string> LoadedLines;
    // The scheme in use: set before each call, replaced by every scheme
    // loaded or saved here.
    std::string SchemeFileName;
    // The calendar or address book imported last; the next import starts there.
    std::string ImportFileName;

    QFrame *BevelFrame = nullptr;
    QLabel *LabelName = nullptr;
    TDialogEdit *EditName = nullptr;
    QPushButton *ButtonNew = nullptr;
    QPushButton *ButtonDelete = nullptr;
    QPushButton *ButtonSchemeLoad = nullptr;
    QPushButton *ButtonSchemeSave = nullptr;
    QPushButton *ButtonImport = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;

    // Enables the controls and shows the selected entry.
    virtual void RefreshEditor() = 0;

    bool ReadSchemeFile(const std::string &path);
    virtual void ApplyLoadedScheme() = 0;
    virtual void WriteSchemeFile(const std::string &path) = 0;

    void ListBoxClick();
    virtual void ButtonNewClick() = 0;
    virtual void ButtonDeleteClick() = 0;
    virtual void SchemeLoadClick();
    virtual void SchemeSaveClick();
    void ImportClick();
    virtual void OkClick() = 0;

    void SetUiServices(TUiServices *ui) { FServices.SetUi(ui); }
    void SetFileDialogs(TFileDialogs *files) { FServices.SetFiles(files); }

protected:
    // Makes the frame, the name and the buttons. Without ui or files the
    // dialog shows Qt's message boxes and file dialogs itself.
    TTableEditorDialog(QWidget *parent, const char *name, const QString &caption,
                       const QSize &designClient, TUiServices *ui, TFileDialogs *files,
                       TSchemeKind scheme, TImportLeftOver leftOver);
    ~TTableEditorDialog() override;

    // The name edit as wide as sample in the design.
    void DesignNameWidth(const QString &sample);
    // Puts the list (in its panel) and the entry into the frame. Tab goes from
    // OK and "Abbrechen" to the list, the entry's controls, "Neu" and
    // "Löschen", the table's own choices, then loading, saving, importing.
    void ArrangeEditor(TWholeRowsFrame *panel, TListBox *list, QLayout *entry,
                       std::initializer_list<QWidget *> entryOrder,
                       std::initializer_list<QWidget *> tableOrder = {});
    void SelectQuietly(int row);
    // Clears the selection, then lets the list fit its longest name; after
    // the list was filled anew.
    void ListFilled();

    // Takes from an import what belongs to this editor and shows it.
    virtual TImportReport MergeImported(const TImportResult &imported) = 0;
    virtual void EditNameChange(const QString &text) = 0;
    void RefusedTyping(const QString &reason);

    void showEvent(QShowEvent *event) override;

    TDialogServices FServices;

private:
    TWholeRowsFrame *FPanel = nullptr;
    TListBox *FList = nullptr;
    const TSchemeKind FScheme;
    const TImportLeftOver FLeftOver;
};
