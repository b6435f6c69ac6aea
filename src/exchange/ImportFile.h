#pragma once
// One entry point for "Importieren...": a calendar (.ics) or an address book
// (.vcf), told apart by the file name's ending or else by the first line.
#include "ImportResult.h"

#include <string>

// The file filter of the import dialogs.
constexpr const char *ImportFileFilter =
    "Kalender und Adressbücher (*.ics *.vcf)|*.ics;*.vcf|iCalendar (*.ics)|*.ics|vCard "
    "(*.vcf)|*.vcf";

// Throws EFileError for a file that cannot be read and EImportError for one
// that is neither or cannot be imported; the messages name the file.
TImportResult ImportCalendarFile(const std::string &path);
