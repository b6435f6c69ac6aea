#pragma once
// Editor of a text template with its placeholder "%s", e.g. the week-number
// text "%s. Woche". It shows the caller's example, the template, a test value
// and the test line (the test value in place of every "%s"), updated on every
// keystroke, and does not close with OK while the template lacks "%s". The
// template is plain text: only "%s" is ever replaced, never read as a format.
#include "DialogServices.h"
#include "DialogTools.h"
#include "FixedDialog.h"

class QFrame;
class QLabel;
class QPushButton;
class TDialogEdit;
class TUiServices;

class TDialogQueryTextFormat : public TFixedDialog {
    Q_OBJECT
public:
    // Without ui the dialog shows Qt's message boxes itself.
    explicit TDialogQueryTextFormat(QWidget *parent = nullptr, TUiServices *ui = nullptr);
    ~TDialogQueryTextFormat() override;

    static constexpr int ClientWidth = 260;
    static constexpr int ClientHeight = 181;

    // Set while the dialog closes, so that leaving the template edit then
    // shows no message; cleared when it is shown.
    bool DialogClosing = false;

    QLabel *LabelInfo = nullptr;
    QFrame *BevelExample = nullptr;
    QLabel *LabelExample = nullptr;
    QLabel *LabelTemplate = nullptr;
    TDialogEdit *EditTemplate = nullptr;
    QLabel *LabelTest = nullptr;
    TDialogEdit *EditTest = nullptr;
    QFrame *BevelFormatted = nullptr;
    QLabel *LabelFormatted = nullptr;
    QPushButton *ButtonOK = nullptr;
    QPushButton *ButtonCancel = nullptr;

    // Sets the test value, the template and the example, runs the dialog and
    // gives its result. After OK the template in EditTemplate holds "%s".
    int ExecuteTemplate(const QString &templateText, const QString &testText,
                        const QString &exampleText, const TExecDialog &exec = ExecModal);
    // The test line anew from the template and the test value.
    void UpdateFormatted();
    void OkClick();

    void SetUiServices(TUiServices *ui) { FServices.SetUi(ui); }
    void done(int result) override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    void EditTemplateExit(QWidget *next);
    void ShowPlaceholderMissing();

    TDialogServices FServices;
};
