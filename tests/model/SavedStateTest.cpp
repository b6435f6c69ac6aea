// What counts as a change since the last save or open: everything the user can
// keep, and nothing the displayed year computes.
#include "SavedState.h"
#include "FakePrinterPort.h"
#include "FixedClock.h"
#include "HolidayRec.h"
#include "LorvaneModel.h"

#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {
struct TSavedFixture {
    TFakePrinterPort Printer;
    TFixedClock Clock{EncodeDate(2024, 3, 10) + 0.5};
    TLorvaneModel Model{Printer, Clock, GermanLocaleNames()};
    TSavedState Saved;
    bool NoSuchHoliday = false;

    TSavedFixture() {
        Model.Create();
        Saved.MarkSaved(Model.Design);
    }

    void ShowYear(int year) {
        Model.SetPickerDate(EncodeDate(year, 6, 1) + 0.5);
        Model.DateChanged();
    }

    // Runs change on the line of the first holiday pick accepts.
    void EditHoliday(const std::function<bool(const THolidayRec &)> &pick,
                     const std::function<void(THolidayRec &)> &change) {
        for (THolidayRec &record : Model.Design.Holidays) {
            if (pick(record)) {
                change(record);
                return;
            }
        }
        NoSuchHoliday = true;
    }
};

using TChange = std::function<void(TSavedFixture &)>;

const std::vector<std::pair<const char *, TChange>> &Changes() {
    static const std::vector<std::pair<const char *, TChange>> changes{
        {"date size", [](TSavedFixture &f) { f.Model.Design.Settings.DateSize += 10; }},
        {"week numbers",
         [](TSavedFixture &f) {
             f.Model.Design.Settings.ShowWeekNumbers = !f.Model.Design.Settings.ShowWeekNumbers;
         }},
        {"week-number template",
         [](TSavedFixture &f) { f.Model.Design.Settings.WeekNumberTemplate = "KW %s"; }},
        {"month name", [](TSavedFixture &f) { f.Model.Design.MonthNames[2] = "Lenzing"; }},
        {"weekday name", [](TSavedFixture &f) { f.Model.Design.WeekdayNames[0] = "So"; }},
        {"zodiac name", [](TSavedFixture &f) { f.Model.Design.ZodiacNames[11] = "Fisch"; }},
        {"month scheme reference",
         [](TSavedFixture &f) { f.Model.Design.Files.MonthScheme = "Monate.msc"; }},
        {"orientation",
         [](TSavedFixture &f) {
             f.Model.Design.Orientation =
                 f.Model.Design.IsPortrait() ? TOrientation::Landscape : TOrientation::Portrait;
         }},
        {"control font",
         [](TSavedFixture &f) {
             f.Model.Design.ControlFontIndex = (f.Model.Design.ControlFontIndex + 1) % 4;
         }},
        {"holiday added",
         [](TSavedFixture &f) {
             THolidayRec fest;
             fest.Name = "Vereinsfest";
             fest.Day = 14;
             fest.Month = 6;
             f.Model.Design.Holidays.push_back(fest);
         }},
        {"holiday removed", [](TSavedFixture &f) { f.Model.Design.Holidays.pop_back(); }},
        {"fixed holiday renamed",
         [](TSavedFixture &f) {
             f.EditHoliday([](const THolidayRec &r) { return !r.Relative; },
                           [](THolidayRec &r) { r.Name += " (frei)"; });
         }},
        {"relative holiday moved",
         [](TSavedFixture &f) {
             f.EditHoliday([](const THolidayRec &r) { return r.Relative && r.Diff != 0; },
                           [](THolidayRec &r) { r.Diff += 1; });
         }},
        {"Easter highlight",
         [](TSavedFixture &f) {
             f.EditHoliday([](const THolidayRec &r) { return r.IsEasterSunday(); },
                           [](THolidayRec &r) { r.HighLighted = !r.HighLighted; });
         }},
    };
    return changes;
}
} // namespace

class SavedStateTest : public QObject {
    Q_OBJECT
private slots:
    void everyKeptChangeCounts();
    void anotherYearIsNoChange();
    void savingOrUndoingLeavesNothingUnsaved();
};

void SavedStateTest::everyKeptChangeCounts() {
    for (const auto &[name, change] : Changes()) {
        TSavedFixture f;
        QVERIFY2(!f.Saved.HasUnsavedChanges(f.Model.Design), name);
        change(f);
        QVERIFY2(!f.NoSuchHoliday, name);
        QVERIFY2(f.Saved.HasUnsavedChanges(f.Model.Design), name);
        // Still a change in a year where Easter and the relative dates differ.
        f.ShowYear(2031);
        QVERIFY2(f.Saved.HasUnsavedChanges(f.Model.Design), name);
    }
}

void SavedStateTest::anotherYearIsNoChange() {
    TSavedFixture f;
    f.ShowYear(2031);
    // Another year shows other days of the same rules, which the user did not change.
    QVERIFY(!f.Saved.HasUnsavedChanges(f.Model.Design));
    f.ShowYear(2024);
    QVERIFY(!f.Saved.HasUnsavedChanges(f.Model.Design));
}

void SavedStateTest::savingOrUndoingLeavesNothingUnsaved() {
    TSavedFixture f;
    f.Model.Design.Settings.DateSize += 10;
    f.Model.Design.MonthNames[2] = "Lenzing";
    f.Saved.MarkSaved(f.Model.Design);
    QVERIFY(!f.Saved.HasUnsavedChanges(f.Model.Design));

    // Changed and changed back is the saved design again.
    f.Model.Design.Settings.DateSize -= 10;
    QVERIFY(f.Saved.HasUnsavedChanges(f.Model.Design));
    f.Model.Design.Settings.DateSize += 10;
    QVERIFY(!f.Saved.HasUnsavedChanges(f.Model.Design));
}

QTEST_GUILESS_MAIN(SavedStateTest)
#include "SavedStateTest.moc"
