#pragma once
// Bytes of a calendar or address book file made UTF-8 text. Files from other
// programs mix character sets: a file may start with a byte order mark, be
// written in UTF-16, or hold one value in Latin-1 among UTF-8 ones. Each value
// is therefore decoded on its own, so one odd byte spoils nothing else.
#include <string>

// The whole file: a UTF-8 byte order mark removed; a file that starts with the
// byte order mark of UTF-16 or UTF-32 converted to UTF-8. Anything else stays
// as it is, to be decoded value by value.
std::string ImportedFileText(const std::string &bytes);

// One value in the character set its file declares (vCard 2.1 CHARSET=, any
// name ICU's converters know, e.g. "Windows-1250", "ISO-8859-2", "KOI8-R").
// Latin-1 names are read as Windows-1252, which is what writers that name
// Latin-1 mean. UTF-8, an empty or an unknown name: valid UTF-8 as it is,
// anything else as Windows-1252 (Utf8OrCp1252ToUtf8, also for a value or line
// in no declared character set).
std::string ImportedValueInCharset(const std::string &bytes, const std::string &charset);
