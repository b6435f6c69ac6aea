#pragma once
// The settings pages' controls, each named, captioned and hinted in one call.
// An empty hint leaves the control without tooltip and status text.
#include <QString>

#include <initializer_list>

class QBoxLayout;
class QCheckBox;
class QHBoxLayout;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;
class TColorSwatch;

QFrame *NewSettingsPanel(QWidget *parent, const char *name, const QString &hint = {});
QCheckBox *NewCheckBox(QWidget *parent, const char *name, const QString &caption,
                       const QString &hint, bool checked);
QRadioButton *NewRadioButton(QWidget *parent, const char *name, const QString &caption,
                             const QString &hint);
QPushButton *NewPushButton(QWidget *parent, const char *name, const QString &caption,
                           const QString &hint = {});
// "+" and "-" of a numeric field: held down they repeat; they leave the focus
// where it is, the edits take the arrow keys instead.
QToolButton *NewStepButton(QWidget *parent, const char *name, const QString &caption,
                           const QString &hint);
QLabel *NewCaption(QWidget *parent, const QString &text);
TColorSwatch *NewSwatch(QWidget *parent, const char *name, const QString &hint,
                        double widthInHeights);

// A row of controls packed to the left, added below the column's others.
QHBoxLayout *AddControlRow(QBoxLayout *column, std::initializer_list<QWidget *> controls);

// The page's controls go into the returned widget, which scrolls inside the
// page when the window is too small for them.
QWidget *ScrollingPageContent(QWidget *page);
