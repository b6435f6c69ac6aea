/*
 * Asks for a calendar file and reads it under a busy cursor, and words the report after a merge.
 * That report adds a line on what the file held for the other editor. AskImportFile gives nothing
 * when the user cancels.
 */
#include "ImportButton.h"

#include "DialogServices.h"
#include "FileDialogs.h"
#include "ImportFile.h"
#include "ImportMerge.h"

std::optional<TImportResult> AskImportFile(TDialogServices &services, std::string &importFileName) {
    const auto path = services.Files().OpenFileName({importFileName, "ics", ImportFileFilter});
    if (!path)
        return std::nullopt;
    TImportResult imported;
    {
        TBusyCursor busy(&services.Ui());
        imported = ImportCalendarFile(*path);
    }
    // The path is remembered only once the file has been read, so the next dialog opens on it.
    importFileName = *path;
    return imported;
}

namespace {
// "12 Zeiträume der Datei gehören" / "1 Zeitraum der Datei gehört": all three
// words are masculine, so one pattern serves.
std::string LeftOverLine(int count, const char *one, const char *many, const char *editor,
                         const char *command) {
    const bool single = count == 1;
    return std::to_string(count) + " " + (single ? one : many) + " der Datei " +
           (single ? "gehört" : "gehören") + " nicht in die " + editor + "; " +
           (single ? "er lässt" : "sie lassen") + " sich unter „Kalender → " + command +
           "“ importieren.";
}
} // namespace

// Appends to ImportSummary only the kind the calling editor leaves over. The range editor passes
// Holidays, which are called birthdays when they came from contacts and yearly events otherwise.
std::string ImportMessage(const TImportReport &report, const TImportResult &imported,
                          TImportLeftOver leftOver) {
    std::string text = ImportSummary(report);
    if (leftOver == TImportLeftOver::Ranges && !imported.Ranges.empty())
        text += "\r\n" + LeftOverLine(static_cast<int>(imported.Ranges.size()), "Zeitraum",
                                      "Zeiträume", "Feiertage", "Zeiträume...");
    if (leftOver == TImportLeftOver::Holidays && !imported.Holidays.empty()) {
        const int count = static_cast<int>(imported.Holidays.size());
        text += "\r\n" +
                (imported.FromContacts
                     ? LeftOverLine(count, "Geburtstag", "Geburtstage", "Zeiträume", "Feiertage...")
                     : LeftOverLine(count, "Jahrestag", "Jahrestage", "Zeiträume", "Feiertage..."));
    }
    return text;
}
