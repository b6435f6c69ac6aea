#pragma once
// Birthdays from address book exports (vCard 2.1 as Android writes it, 3.0 from
// Apple Contacts and Thunderbird, 4.0). Debian has no maintained vCard library
// that reads all three, so this is a narrow reader of what birthdays need:
// a byte order mark (UTF-8, UTF-16), folded lines, quoted-printable values,
// the character set parameter (every set ICU knows; each value decoded on its
// own, UTF-8 else Windows-1252 where none is named), and BDAY
// as 19800714, 1980-07-14, --0714, --07-14, with or without a time. Each
// birthday becomes the fixed-date, unhighlighted holiday "Geburtstag <name>"
// (the year of birth is not used), the name from FN, else from N as
// "Given Family".
#include "ImportResult.h"

#include <string>

// Throws EFileError when the file cannot be read and EImportError when it holds
// no contact or a contact does not end.
TImportResult ImportVcardFile(const std::string &path);
// The same for the file's bytes; path only names the file in messages.
TImportResult ImportVcardText(const std::string &bytes, const std::string &path);

// Day and month of a BDAY value, or false when it is no date.
bool BirthdayFromText(const std::string &value, int &day, int &month);
