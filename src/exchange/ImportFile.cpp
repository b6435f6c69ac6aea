#include "ImportFile.h"

#include "FileBytes.h"
#include "IcsImport.h"
#include "ImportedText.h"
#include "VcardImport.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool EndsWith(const std::string &text, const std::string &end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}
} // namespace

TImportResult ImportCalendarFile(const std::string &path) {
    const std::string name = Lower(path);
    const std::string bytes = ReadFileBytes(path);
    if (EndsWith(name, ".ics") || EndsWith(name, ".ical"))
        return ImportIcsText(bytes, path);
    if (EndsWith(name, ".vcf") || EndsWith(name, ".vcard"))
        return ImportVcardText(bytes, path);
    // Another ending: what the file begins with decides (in UTF-16 too).
    const std::string start = Lower(ImportedFileText(bytes.substr(0, 800)).substr(0, 200));
    if (start.find("begin:vcalendar") != std::string::npos)
        return ImportIcsText(bytes, path);
    if (start.find("begin:vcard") != std::string::npos)
        return ImportVcardText(bytes, path);
    throw EImportError("Die Datei\r\n" + path +
                       "\r\nist weder ein Kalender (iCalendar) noch ein Adressbuch (vCard).");
}
