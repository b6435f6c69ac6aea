/*
 * Builds the range editor on the shared table editor frame and keeps the working vector Ranges in
 * step with the list, so that row i shows Ranges[i]. RefreshEditor fills the name, both date edits
 * and the colour swatch from the selected range. The date edits, the colour button and the swatch
 * write back into that range through guarded handlers. Where the code itself sets the list or a
 * date edit, signals are blocked so that nothing is stored back. A last day before the first is
 * put back and reported later through a queued call, and FRefusalPending holds OK back until that
 * report has run.
 */
#include "DialogRanges.h"

#include "CommandGuard.h"
#include "DialogEdit.h"
#include "DialogTools.h"
#include "ImportMerge.h"
#include "ListBox.h"
#include "QtCanvas.h"
#include "QtText.h"
#include "TypedTextRule.h"
#include "UiServices.h"

#include <QColorDialog>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace {
// Turns a day serial into a Qt date through the civil calendar helpers; DaySerialOf below goes the
// other way, so the date edits and Ranges use the same day numbers.
QDate QDateOf(int daySerial) {
    const TCivilDate civil = CivilFromDaySerial(daySerial);
    return QDate(civil.Year, civil.Month, civil.Day);
}

int DaySerialOf(const QDate &date) {
    return DaySerialFromCivil(date.year(), date.month(), date.day());
}

// The day in the date edits' own format, used for the refusal message.
std::string DayText(int daySerial) {
    return FromQString(QDateOf(daySerial).toString(QStringLiteral("dd.MM.yyyy")));
}

// Qt's colour dialog, when the window hands in none of its own.
bool ChooseWithQt(QWidget *parent, TColor &color) {
    const QColor chosen = QColorDialog::getColor(QColorOf(color), parent);
    // getColor gives an invalid colour when the dialog is cancelled; color then stays as it was.
    if (!chosen.isValid())
        return false;
    // Red goes in the low byte, green in the next and blue in the third: red 255, green 128, blue
    // 0 gives 0x0080FF.
    color = static_cast<TColor>(chosen.red() | chosen.green() << 8 | chosen.blue() << 16);
    return true;
}
} // namespace

// Hands the design size, the scheme kind and the kind an import leaves over (holidays) to the
// shared table editor. It then installs Qt's colour dialog as the chooser, which a window may
// replace later.
TDialogRanges::TDialogRanges(QWidget *parent, TUiServices *ui, TFileDialogs *files)
    : TTableEditorDialog(parent, "DialogRanges", QStringLiteral("Zeiträume"),
                         QSize(ClientWidth, ClientHeight), ui, files, TSchemeKind::Ranges,
                         TImportLeftOver::Holidays) {
    ChooseColor = [this](TColor &color) { return ChooseWithQt(this, color); };
    // CreateControls uses the base's BevelFrame, LabelName and EditName, which it places without
    // creating them.
    CreateControls();
}

TDialogRanges::~TDialogRanges() = default;

// The list of ranges and the selected range (name, first and last day,
// colour) in the editor's frame.
void TDialogRanges::CreateControls() {
    QWidget *const frame = BevelFrame;
    const auto label = [frame](const QString &text, const char *name) {
        return Named(new QLabel(text, frame), name);
    };
    // Each date edit is at least 90 by 21, shows days as dd.MM.yyyy and accepts only days from the
    // first of MinYear to the last of MaxYear, so DaySerialOf is only fed days in that span.
    const auto dateEdit = [frame](const char *name) {
        auto *edit = Designed(new QDateEdit(frame), name, 90, 21);
        edit->setLocale(QLocale(QLocale::German, QLocale::Germany));
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit->setDateRange(QDate(MinYear, 1, 1), QDate(MaxYear, 12, 31));
        edit->setCalendarPopup(true);
        // A date counts once it is complete (Enter, leaving, the arrows or the
        // calendar): a year half typed is no day to judge.
        edit->setKeyboardTracking(false);
        return edit;
    };

    ListBoxRanges = Named(new TListBox(0, 123), "ListBoxRanges");
    PanelRanges = Named(new TWholeRowsFrame(ListBoxRanges, 120, frame), "PanelRanges");

    DesignNameWidth(QStringLiteral("Weihnachtsferien"));

    LabelFirstDay = label(QStringLiteral("&Erster Tag:"), "LabelFirstDay");
    DateEditFirstDay = dateEdit("DateEditFirstDay");
    // The buddy makes the label's Alt shortcut (the letter after &) move the focus to the date
    // edit.
    LabelFirstDay->setBuddy(DateEditFirstDay);
    LabelLastDay = label(QStringLiteral("&Letzter Tag:"), "LabelLastDay");
    DateEditLastDay = dateEdit("DateEditLastDay");
    LabelLastDay->setBuddy(DateEditLastDay);

    LabelColor = label(QStringLiteral("&Farbe:"), "LabelColor");
    PanelColor = Designed(new QFrame(frame), "PanelColor", 36, 21);
    PanelColor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelColor->setAutoFillBackground(true);
    PanelColor->setToolTip(QStringLiteral("Zur Auswahl der Farbe anklicken..."));
    // The event filter turns a left click on the swatch into ColorClick (see eventFilter).
    PanelColor->installEventFilter(this);
    ButtonColor =
        Designed(new QPushButton(QStringLiteral("Ändern..."), frame), "ButtonColor", 76, 21);
    // The shortcut lands on the button, because the swatch frame takes no focus.
    LabelColor->setBuddy(ButtonColor);

    // Four rows of a label and its control. Column 3 takes the spare width and the empty row 4 the
    // spare height, so the controls keep their minimum sizes at the top left.
    auto *range = new QGridLayout;
    range->addWidget(LabelName, 0, 0);
    range->addWidget(EditName, 0, 1, 1, 3);
    range->addWidget(LabelFirstDay, 1, 0);
    range->addWidget(DateEditFirstDay, 1, 1, 1, 2, Qt::AlignLeft);
    range->addWidget(LabelLastDay, 2, 0);
    range->addWidget(DateEditLastDay, 2, 1, 1, 2, Qt::AlignLeft);
    range->addWidget(LabelColor, 3, 0);
    range->addWidget(PanelColor, 3, 1);
    range->addWidget(ButtonColor, 3, 2, Qt::AlignLeft);
    range->setColumnStretch(3, 1);
    range->setRowStretch(4, 1);
    ArrangeEditor(PanelRanges, ListBoxRanges, range,
                  {EditName, DateEditFirstDay, DateEditLastDay, ButtonColor});

    // With keyboard tracking off, dateChanged only reaches these handlers for complete dates. The
    // handlers run guarded through FServices, so their messages reach the services the dialog has
    // at the time.
    ConnectGuarded(DateEditFirstDay, &QDateEdit::dateChanged, this, FServices,
                   [this](const QDate &date) { FirstDayChange(date); });
    ConnectGuarded(DateEditLastDay, &QDateEdit::dateChanged, this, FServices,
                   [this](const QDate &date) { LastDayChange(date); });
    ConnectGuarded(ButtonColor, &QPushButton::clicked, this, FServices, [this] { ColorClick(); });
}

// Takes a copy, so the caller's ranges stay unchanged until it reads Ranges back after OK.
void TDialogRanges::SetRanges(const std::vector<TDateRange> &ranges,
                              const std::string &schemeFileName, int newRangeDay) {
    Ranges = ranges;
    SchemeFileName = schemeFileName;
    NewRangeDay = newRangeDay;
    FillListBox();
}

// Rebuilds the list from Ranges with the list's signals blocked, so clearing and adding raise no
// selection change that could write into a range; ListFilled follows once the list is full.
void TDialogRanges::FillListBox() {
    const QSignalBlocker quiet(ListBoxRanges);
    ListBoxRanges->clear();
    for (const TDateRange &range : Ranges)
        ListBoxRanges->addItem(ToQString(range.Name));
    ListFilled();
}

// Has a side effect: when there are entries but no current row, it quietly selects row 0. A
// current row with no range behind it gives -1, for example row 2 of a three-row list over two
// ranges.
int TDialogRanges::SelectedRangeIndex() {
    if (ListBoxRanges->count() == 0)
        return -1;
    if (ListBoxRanges->currentRow() < 0)
        SelectQuietly(0);
    const int row = ListBoxRanges->currentRow();
    return row >= 0 && static_cast<std::size_t>(row) < Ranges.size() ? row : -1;
}

// Blocks dateChanged, so showing a day never runs FirstDayChange or LastDayChange and never writes
// into a range.
void TDialogRanges::ShowDay(QDateEdit *edit, int daySerial) {
    const QSignalBlocker quiet(edit);
    edit->setDate(QDateOf(daySerial));
}

// The swatch shows the colour through its Window palette role, which autoFillBackground paints.
void TDialogRanges::ShowColor(TColor color) {
    QPalette palette = PanelColor->palette();
    palette.setColor(QPalette::Window, QColorOf(color));
    PanelColor->setPalette(palette);
}

// The editing controls, Delete and scheme saving are enabled only while a range is selected. With
// none selected, the editor shows an empty name, NewRangeDay in both date edits and the default
// colour.
void TDialogRanges::RefreshEditor() {
    const int index = SelectedRangeIndex();
    const bool any = index >= 0;
    for (QWidget *control :
         std::initializer_list<QWidget *>{EditName, DateEditFirstDay, DateEditLastDay, PanelColor,
                                          ButtonColor, ButtonDelete, ButtonSchemeSave})
        control->setEnabled(any);
    if (!any) {
        // Disabled first, so that emptying the name stores nothing.
        EditName->clear();
        ShowDay(DateEditFirstDay, NewRangeDay);
        ShowDay(DateEditLastDay, NewRangeDay);
        ShowColor(DefaultRangeColor);
        return;
    }
    // index is valid here, because SelectedRangeIndex checked it against Ranges.
    const TDateRange &range = Ranges[static_cast<std::size_t>(index)];
    EditName->setText(ToQString(range.Name));
    ShowDay(DateEditFirstDay, range.FirstDay);
    ShowDay(DateEditLastDay, range.LastDay);
    ShowColor(range.Color);
}

// Writes the typed name into the range and its list row at once, so the list always reads as
// Ranges. With the edit disabled (no selection, or RefreshEditor clearing it) nothing is stored.
void TDialogRanges::EditNameChange(const QString &text) {
    const int index = SelectedRangeIndex();
    if (index < 0 || !EditName->isEnabled())
        return;
    Ranges[static_cast<std::size_t>(index)].Name = FromQString(text);
    ListBoxRanges->item(index)->setText(text);
}

void TDialogRanges::FirstDayChange(const QDate &date) {
    const int index = SelectedRangeIndex();
    if (index < 0 || !date.isValid())
        return;
    TDateRange &range = Ranges[static_cast<std::size_t>(index)];
    const int first = DaySerialOf(date);
    // Past the last day, the range moves on as a whole.
    if (first > range.LastDay) {
        // The last day moves by the same step as the first: a range from day 100 to 104 whose
        // first day is set to 110 gets 104 + 10 = 114 as its last day and keeps five days. The
        // shift stops at MaxDaySerial.
        range.LastDay = std::min(MaxDaySerial, range.LastDay + (first - range.FirstDay));
        ShowDay(DateEditLastDay, range.LastDay);
    }
    // Set after the shift, because the shift uses the old first day.
    range.FirstDay = first;
}

void TDialogRanges::LastDayChange(const QDate &date) {
    const int index = SelectedRangeIndex();
    if (index < 0 || !date.isValid())
        return;
    TDateRange &range = Ranges[static_cast<std::size_t>(index)];
    const int last = DaySerialOf(date);
    // A last day on or after the first is stored. An earlier one is refused: the edit goes back to
    // the stored last day and the reason is shown later.
    if (last >= range.FirstDay) {
        range.LastDay = last;
        return;
    }
    // Put back quietly before the message is queued, so the refused day is never stored.
    ShowDay(DateEditLastDay, range.LastDay);
    const std::string reason = "Der letzte Tag " + DayText(last) + " liegt vor dem ersten Tag " +
                               DayText(range.FirstDay) +
                               ".\r\nEin Zeitraum endet frühestens an dem Tag, an dem er beginnt.";
    // The box waits until the key or the change of focus is handled, so no
    // modal loop runs inside the date field's own handling.
    FRefusalPending = true;
    // The lambda copies reason, because it runs after this call has returned.
    QMetaObject::invokeMethod(
        this,
        [this, reason] {
            // Cleared first, so OK works again even if the dialog has been hidden meanwhile.
            FRefusalPending = false;
            // Left for "Abbrechen": the day is given up with the dialog.
            if (!isVisible())
                return;
            RunGuarded(FServices, [this, &reason] {
                FServices.Ui().ShowError(reason, TypedTextRefusalCaption);
                // After the box the focus goes back to the date field, so the user corrects the
                // day there.
                DateEditLastDay->setFocus();
            });
        },
        Qt::QueuedConnection);
}

void TDialogRanges::ColorClick() {
    const int index = SelectedRangeIndex();
    if (index < 0)
        return;
    // Works on a copy: a cancelled or absent chooser leaves both the range and the swatch
    // unchanged.
    TColor color = Ranges[static_cast<std::size_t>(index)].Color;
    if (!ChooseColor || !ChooseColor(color))
        return;
    Ranges[static_cast<std::size_t>(index)].Color = color;
    ShowColor(color);
}

// Appends a range named NewRangeName that starts and ends on NewRangeDay in the default colour,
// adds its row quietly and selects it. The placeholder name is then selected in the edit, so
// typing replaces it.
void TDialogRanges::ButtonNewClick() {
    Ranges.push_back({NewRangeName, NewRangeDay, NewRangeDay, DefaultRangeColor});
    {
        const QSignalBlocker quiet(ListBoxRanges);
        ListBoxRanges->addItem(QString::fromLatin1(NewRangeName));
    }
    SelectQuietly(ListBoxRanges->count() - 1);
    RefreshEditor();
    EditName->setFocus();
    EditName->selectAll();
}

void TDialogRanges::ButtonDeleteClick() {
    const int row = ListBoxRanges->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= Ranges.size())
        return;
    // The range and its row are removed together, which keeps row i showing Ranges[i].
    Ranges.erase(Ranges.begin() + row);
    {
        const QSignalBlocker quiet(ListBoxRanges);
        // takeItem hands the item over, so it is deleted here.
        delete ListBoxRanges->takeItem(row);
    }
    // The entry above the deleted one, or the first.
    SelectQuietly(-1);
    // Deleting row 3 selects row 2, and deleting row 0 selects the new row 0. When the list is now
    // empty nothing is selected, and RefreshEditor shows the empty editor.
    if (ListBoxRanges->count() > 0)
        SelectQuietly(std::max(0, row - 1));
    RefreshEditor();
}

void TDialogRanges::OkClick() {
    // A refused last day is still to be reported; the dialog stays for it.
    if (FRefusalPending)
        return;
    // Only the first range (in table order) with an empty or placeholder name is shown and
    // reported; any later one is caught on the next OK.
    for (std::size_t i = 0; i < Ranges.size(); ++i) {
        const std::string &name = Ranges[i].Name;
        if (!name.empty() && name != NewRangeName)
            continue;
        SelectQuietly(static_cast<int>(i));
        RefreshEditor();
        FServices.Ui().ShowInformation("Der Zeitraum muss einen Namen haben.", "Information");
        EditName->setFocus();
        return;
    }
    accept();
}

// Replaces every range with the loaded scheme's lines, one range per line in file order, then
// refills the list and the editor.
void TDialogRanges::ApplyLoadedScheme() {
    std::vector<TDateRange> loaded;
    for (const std::string &line : LoadedLines)
        loaded.push_back(TextToRange(line));
    Ranges = std::move(loaded);
    FillListBox();
    RefreshEditor();
}

void TDialogRanges::WriteSchemeFile(const std::string &path) {
    std::vector<std::string> lines;
    // One line per range in table order, so a scheme read back by ApplyLoadedScheme keeps that
    // order.
    for (const TDateRange &range : Ranges)
        lines.push_back(RangeToText(range));
    ::WriteSchemeFile(path, TSchemeKind::Ranges, lines);
}

// The ranges come into the list after the ones it has; the birthdays and
// yearly events of the file are the holiday editor's.
TImportReport TDialogRanges::MergeImported(const TImportResult &imported) {
    // Works on a copy without holidays and hands MergeImport an empty holiday list, so only Ranges
    // can grow.
    TImportResult rangesOnly = imported;
    rangesOnly.Holidays.clear();
    std::vector<THolidayRec> noHolidays;
    // before is the index of the first added range: with four ranges and two added, row 4 is
    // selected.
    const int before = static_cast<int>(Ranges.size());
    const TImportReport report = MergeImport(rangesOnly, Ranges, noHolidays);
    // When nothing was added, the list and the selection stay as they were.
    if (report.RangesAdded > 0) {
        FillListBox();
        SelectQuietly(before);
        RefreshEditor();
    }
    return report;
}

bool TDialogRanges::eventFilter(QObject *watched, QEvent *event) {
    // A left-button release on the enabled swatch runs ColorClick guarded. The event then still
    // goes to the base filter; it is not consumed here.
    if (watched == PanelColor && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && PanelColor->isEnabled())
        RunGuarded(FServices, [this] { ColorClick(); });
    return TTableEditorDialog::eventFilter(watched, event);
}

void TDialogRanges::showEvent(QShowEvent *event) {
    // A refusal still to come belongs to the last showing.
    if (!event->spontaneous())
        FRefusalPending = false;
    TTableEditorDialog::showEvent(event);
}
