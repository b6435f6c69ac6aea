#pragma once
// The information box: product, version, a few lines of text, a calendar icon
// and, on demand, the version notes "Version.txt". Made once at start-up, which
// is when the notes are looked for: in the working directory first, then in
// the data folder installed beside the program, so that a program started from
// the desktop menu finds them too.
#include "DialogServices.h"
#include "FixedDialog.h"
#include "Version.h"

#include <QString>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedLayout;
class TUiServices;

struct TVersionNotesPlaces {
    QString WorkingDir;   // looked at first; the error names the file there
    QString InstalledDir; // <program folder>/../share/lorvane
    // The working directory of the moment and the folder beside the program.
    static TVersionNotesPlaces Standard();
};

// The version notes file of the first place that has one; empty when none has.
QString FindVersionNotes(const TVersionNotesPlaces &places);

class TDialogAboutLorvane : public TFixedDialog {
    Q_OBJECT
public:
    // Without ui the dialog shows Qt's message boxes itself.
    explicit TDialogAboutLorvane(
        QWidget *parent = nullptr, TUiServices *ui = nullptr,
        const TVersionNotesPlaces &places = TVersionNotesPlaces::Standard());
    ~TDialogAboutLorvane() override;

    static constexpr int ClientWidth = 289;
    static constexpr int ClientHeight = 194;
    static constexpr const char *VersionText = LORVANE_VERSION;
    static constexpr const char *VersionDate = "2005-11-27";
    static constexpr const char *VersionNotesName = "Version.txt";

    // The notes file shown in the memo; empty when none was read.
    QString VersionNotesPath;

    QFrame *BevelMain = nullptr;
    // The text area inside the frame; the version notes take its place when shown.
    QWidget *PanelAboutText = nullptr;
    QLabel *LabelProductName = nullptr;
    QLabel *LabelVersion = nullptr;
    QLabel *LabelComments1 = nullptr;
    QLabel *LabelComments2 = nullptr;
    QLabel *LabelComments3 = nullptr;
    QLabel *LabelCopyright = nullptr;
    QLabel *LabelAdress = nullptr;
    QLabel *ImageKalenderIcon = nullptr;
    QPlainTextEdit *MemoVersion = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonVersion = nullptr;

    // Shows or hides the version notes.
    void ButtonVersionClick();

protected:
    // Every key of the dialog passes here first: Escape closes it from any
    // control, Enter in the notes moves on to OK.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void LoadVersionNotes(const TVersionNotesPlaces &places);

    TDialogServices FServices;
    QStackedLayout *FTextOrNotes = nullptr;
};
