#pragma once
// The editors' "Importieren..." button, alike in the holiday and the range
// editor: a calendar (.ics) or address book (.vcf) is read as a whole before
// anything is taken, and one message then says what came in, what was
// skipped and why, and what of the file belongs to the other editor.
#include "ImportResult.h"

#include <optional>
#include <string>

class TDialogServices;
struct TImportReport;

// Asks for the file, starting from importFileName, and reads it; nothing when
// cancelled. A file that cannot be imported throws (EFileError, EImportError)
// and leaves importFileName as it was; otherwise it becomes the chosen path.
std::optional<TImportResult> AskImportFile(TDialogServices &services, std::string &importFileName);

// What the other editor would take from the file: the ranges (for the holiday
// editor) or the birthdays and yearly events (for the range editor).
enum class TImportLeftOver { Ranges, Holidays };

// The message after an import: the summary, and a line naming what was left
// for the other editor, when the file held any of it.
std::string ImportMessage(const TImportReport &report, const TImportResult &imported,
                          TImportLeftOver leftOver);
