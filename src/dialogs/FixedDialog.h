#pragma once
// The frame every dialog of the program shares: modal, a fixed border, its
// size taken from its Qt layout, never smaller than the size it was designed
// at nor narrower than its title bar needs, centred on the screen when shown.
// It takes the font of the window it belongs to, so that the whole program
// speaks in one font, the control font the user chose.
#include <QDialog>
#include <QSize>

class QGridLayout;
class QLayout;

class TFixedDialog : public QDialog {
    Q_OBJECT
public:
    // The width the title bar needs for the title as the window system shows it
    // (with the application's name behind it) and its buttons.
    static int TitleBarWidth(const QWidget *window);

protected:
    // designClient: the client area's size in the design, now its minimum.
    TFixedDialog(QWidget *parent, const char *name, const QString &caption,
                 const QSize &designClient);

    // The dialog's controls; from now on the dialog's size follows them.
    void SetContent(QLayout *content);
    // The control that gets the focus when the dialog is first activated
    // after each showing; later activations (after a message box) leave the
    // focus where it was.
    void FocusOnShow(QWidget *control) { FFocusOnShow = control; }

    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void FitTitle();

    QGridLayout *FFrame = nullptr;
    QSize FDesignClient;
    QWidget *FFocusOnShow = nullptr;
    bool FFocusPending = false;
};
