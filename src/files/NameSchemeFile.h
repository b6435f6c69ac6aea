#pragma once
// Name, holiday and range scheme files: a header line naming product, version
// and kind, then one entry per line (a name, a holiday or a date range in its
// text form). The
// number of entries is not stored; a file holds as many as it has lines after
// the header.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum class TSchemeKind { Holidays, Weekdays, Months, Zodiacs, Ranges };

struct TSchemeKindInfo {
    const char *Header;    // line 1 as written
    const char *KindWord;  // what line 1 must contain to be read
    const char *Extension; // default extension of the file dialogs
    const char *Filter;    // filter of the file dialogs
    // Error box (caption "Fehler") when a file cannot be loaded; "%s" is the path.
    const char *LoadErrorMessage;
};

const TSchemeKindInfo &SchemeKindInfo(TSchemeKind kind);

// A holiday scheme line that the holiday text reader cannot read. The message
// names the file, the line and the offending text.
class EHolidayLineError : public std::runtime_error {
public:
    EHolidayLineError(const std::string &path, std::size_t lineNumber, const std::string &line,
                      const std::string &reason);
};

// A range scheme line that the range text reader cannot read; the message
// names the file, the line and the offending text.
class ERangeLineError : public std::runtime_error {
public:
    ERangeLineError(const std::string &path, std::size_t lineNumber, const std::string &line,
                    const std::string &reason);
};

// Whether the lines read from a file make a scheme of the kind: at least 2
// lines, line 1 beginning with "Lorvane" and containing the kind word (exact
// case both). The version and the rest of the header are not looked at.
bool IsSchemeOfKind(const std::vector<std::string> &lines, TSchemeKind kind);

// Reads and checks a scheme file for the editors' "Laden...". False when the
// file is missing or not a scheme of the kind; entries are then untouched.
// Otherwise entries becomes the lines after the header. Holiday and range
// schemes are checked line by line first: a line their reader cannot read
// throws EHolidayLineError or ERangeLineError and leaves entries untouched. EFileError for a file
// that exists but cannot be read.
bool ReadSchemeFile(const std::string &path, TSchemeKind kind, std::vector<std::string> &entries);

// Writes the header and the entries, replacing the file (atomically, see
// WriteTextLines). An empty list writes nothing and gives false. Throws
// EFileError when the file cannot be written.
bool WriteSchemeFile(const std::string &path, TSchemeKind kind,
                     const std::vector<std::string> &entries);

// A scheme file named by a calendar scheme, read without checks: the lines after
// the header, or nothing when the file is missing or holds no line at all.
std::optional<std::vector<std::string>> ReadReferencedScheme(const std::string &path);

// Throws EHolidayLineError for the first line (counted from the line after the
// header) that the holiday text reader cannot read.
void CheckHolidayLines(const std::string &path, const std::vector<std::string> &entries);

// Throws ERangeLineError for the first line the range text reader cannot read,
// numbered as CheckHolidayLines does.
void CheckRangeLines(const std::string &path, const std::vector<std::string> &entries);

// The kind's load error message for the path.
std::string SchemeLoadErrorText(TSchemeKind kind, const std::string &path);
