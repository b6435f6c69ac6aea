#pragma once
// Files dropped on the main window: a calendar scheme (.csc) is opened as
// "Öffnen" opens it, a calendar (.ics) or address book (.vcf) is imported as
// the editors' "Importieren..." imports it, its ranges and its birthdays or
// yearly events together.
#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QMimeData;
class QWidget;
class TLorvaneModel;
class TUiServices;

enum class TDroppedKind { None, Scheme, Calendar };

// What the drag brings: the first local file of a kind the window takes.
TDroppedKind DroppedKindOf(const QString &path);
QString DroppedFileOf(const QMimeData *data);

// Adds the file's ranges and holidays to the design and tells the user what
// came in and what was skipped. A file that cannot be imported throws.
void ImportCalendarIntoDesign(TLorvaneModel &model, TUiServices &ui, const std::string &path);

class TDroppedFiles : public QObject {
public:
    // Watches window's drags; openScheme opens a dropped scheme.
    TDroppedFiles(QWidget *window, TLorvaneModel &model, TUiServices &ui,
                  std::function<void(const QString &path)> openScheme);

    // Opens or imports path by its kind.
    void Take(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *FWindow;
    TLorvaneModel &FModel;
    TUiServices &FUi;
    std::function<void(const QString &)> FOpenScheme;
};
