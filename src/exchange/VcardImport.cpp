#include "VcardImport.h"

#include "DateSerial.h"
#include "FileBytes.h"
#include "ImportedText.h"
#include "IntegerText.h"
#include "SavableText.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

namespace {
std::string Upper(std::string text) {
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Trimmed(const std::string &text) {
    const std::string::size_type first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Position of the first c outside double quotes, or npos.
std::string::size_type FindUnquoted(const std::string &text, char c, std::size_t from = 0) {
    bool quoted = false;
    for (std::size_t k = from; k < text.size(); ++k) {
        if (text[k] == '"')
            quoted = !quoted;
        else if (text[k] == c && !quoted)
            return k;
    }
    return std::string::npos;
}

struct TContentLine {
    std::string Name; // upper case, without a group
    std::vector<std::string>
        Parameters;    // upper case, as written ("CHARSET=UTF-8", "QUOTED-PRINTABLE")
    std::string Value; // raw bytes

    bool HasParameter(const std::string &key, const std::string &value) const {
        for (const std::string &p : Parameters) {
            if (p == value && key == "ENCODING") // vCard 2.1 names the encoding alone
                return true;
            if (p.compare(0, key.size() + 1, key + "=") != 0)
                continue;
            // A list of values ("TYPE=HOME,PREF") or a quoted one.
            std::string values = p.substr(key.size() + 1);
            for (std::string::size_type start = 0;;) {
                const std::string::size_type comma = values.find(',', start);
                std::string one = values.substr(start, comma - start);
                if (one.size() >= 2 && one.front() == '"' && one.back() == '"')
                    one = one.substr(1, one.size() - 2);
                if (one == value)
                    return true;
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        }
        return false;
    }
    bool QuotedPrintable() const { return HasParameter("ENCODING", "QUOTED-PRINTABLE"); }
    // The value of "KEY=value" without quotes; empty when there is none.
    std::string ParameterValue(const std::string &key) const {
        for (const std::string &p : Parameters) {
            if (p.compare(0, key.size() + 1, key + "=") != 0)
                continue;
            std::string value = p.substr(key.size() + 1);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return value;
        }
        return {};
    }
};

bool ParseContentLine(const std::string &line, TContentLine &out) {
    const std::string::size_type colon = FindUnquoted(line, ':');
    if (colon == std::string::npos)
        return false;
    const std::string head = line.substr(0, colon);
    std::vector<std::string> parts;
    for (std::string::size_type start = 0;;) {
        const std::string::size_type semicolon = FindUnquoted(head, ';', start);
        parts.push_back(Trimmed(head.substr(start, semicolon - start)));
        if (semicolon == std::string::npos)
            break;
        start = semicolon + 1;
    }
    std::string name = Upper(parts.front());
    const std::string::size_type dot = name.rfind('.');
    out.Name = dot == std::string::npos ? name : name.substr(dot + 1);
    out.Parameters.assign(parts.begin() + 1, parts.end());
    for (std::string &p : out.Parameters)
        p = Upper(p);
    out.Value = line.substr(colon + 1);
    return true;
}

// Physical lines joined into content lines: a line starting with a blank
// continues the one before, and so does the line after a quoted-printable
// value ending in "=" (vCard 2.1's soft line break).
std::vector<std::string> ContentLines(const std::string &bytes) {
    std::vector<std::string> lines;
    // Whether the content line being joined is quoted-printable; unknown (-1)
    // until its name and parameters are complete, then judged once.
    int quotedPrintable = -1;
    std::string::size_type start = 0;
    while (start < bytes.size()) {
        std::string::size_type end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (end < bytes.size() && bytes[end] == '\r' && start < bytes.size() &&
            bytes[start] == '\n')
            ++start;

        const bool folded = !line.empty() && (line[0] == ' ' || line[0] == '\t');
        const bool softBreak = quotedPrintable == 1 && !lines.empty() && !lines.back().empty() &&
                               lines.back().back() == '=';
        if (!lines.empty() && (softBreak || folded)) {
            if (softBreak)
                lines.back().pop_back(); // the "="
            lines.back() += folded ? line.substr(1) : line;
        } else if (!line.empty()) {
            lines.push_back(line);
            quotedPrintable = -1;
        } else {
            continue;
        }
        TContentLine parsed;
        if (quotedPrintable < 0 && ParseContentLine(lines.back(), parsed))
            quotedPrintable = parsed.QuotedPrintable() ? 1 : 0;
    }
    return lines;
}

// The two hex digits of a byte after "=".
constexpr TIntegerRules HexByte{TSignRule::None, {}, {}, 2, 16};

std::string DecodeQuotedPrintable(const std::string &text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const std::optional<std::int64_t> byte =
            text[k] == '=' && k + 2 < text.size()
                ? IntegerFromText(std::string_view(text).substr(k + 1, 2), HexByte)
                : std::nullopt;
        if (byte) {
            out += static_cast<char>(*byte);
            k += 2;
        } else {
            out += text[k];
        }
    }
    return out;
}

// The value as UTF-8: quoted-printable decoded, then read in the character set
// it names (vCard 2.1), else as UTF-8 or, when it is none, Windows-1252.
std::string DecodedValue(const TContentLine &line) {
    const std::string bytes =
        line.QuotedPrintable() ? DecodeQuotedPrintable(line.Value) : line.Value;
    return ImportedValueInCharset(bytes, line.ParameterValue("CHARSET"));
}

// Text escapes of vCard 3.0 and 4.0 (\n, \, \; \\); a backslash before
// anything else stays, as vCard 2.1 writers leave them.
std::string Unescaped(const std::string &text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\\' && k + 1 < text.size()) {
            const char next = text[k + 1];
            if (next == 'n' || next == 'N') {
                out += '\n';
                ++k;
                continue;
            }
            if (next == ',' || next == ';' || next == '\\') {
                out += next;
                ++k;
                continue;
            }
        }
        out += text[k];
    }
    return out;
}

// The components of a structured value (N), split at unescaped ";".
std::vector<std::string> Components(const std::string &text) {
    std::vector<std::string> parts(1);
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\\' && k + 1 < text.size()) {
            parts.back() += text.substr(k, 2);
            ++k;
        } else if (text[k] == ';') {
            parts.emplace_back();
        } else {
            parts.back() += text[k];
        }
    }
    for (std::string &part : parts)
        part = Unescaped(part);
    return parts;
}

struct TContact {
    bool HasName = false;
    std::string FullName;
    bool HasStructuredName = false;
    std::string StructuredName;
    bool HasBirthday = false;
    std::string Birthday;
};

std::string ContactName(const TContact &contact) {
    const std::string full = Trimmed(Unescaped(contact.FullName));
    if (!full.empty())
        return full;
    const std::vector<std::string> parts = Components(contact.StructuredName);
    const std::string family = Trimmed(parts[0]);
    const std::string given = parts.size() > 1 ? Trimmed(parts[1]) : std::string();
    return Trimmed(given + " " + family);
}

void AddContact(const TContact &contact, TImportResult &result) {
    int day = 0;
    int month = 0;
    if (!contact.HasBirthday) {
        result.Skip(TSkipReason::NoBirthday);
        return;
    }
    if (!BirthdayFromText(contact.Birthday, day, month)) {
        result.Skip(TSkipReason::UnreadableBirthday);
        return;
    }
    const TSavableText name = MakeSavableName(ContactName(contact));
    if (name.Text.empty()) {
        result.Skip(TSkipReason::NoName);
        return;
    }
    result.AddHoliday(FixedHoliday("Geburtstag " + name.Text, day, month),
                      "Geburtstag " + name.Original);
    result.ReplacedCharacters += name.Replaced;
}

} // namespace

bool BirthdayFromText(const std::string &value, int &day, int &month) {
    std::string text = Trimmed(value);
    const std::string::size_type time = text.find_first_of("Tt");
    if (time != std::string::npos)
        text.erase(time);
    int year = 0;
    int m = 0;
    int d = 0;
    bool read = false;
    if (text.size() == 6 && text.compare(0, 2, "--") == 0) // --0714
        read = DigitsAt(text, 2, 2, m) && DigitsAt(text, 4, 2, d);
    else if (text.size() == 7 && text.compare(0, 2, "--") == 0 && text[4] == '-') // --07-14
        read = DigitsAt(text, 2, 2, m) && DigitsAt(text, 5, 2, d);
    else if (text.size() == 8) // 19800714
        read = DigitsAt(text, 0, 4, year) && DigitsAt(text, 4, 2, m) && DigitsAt(text, 6, 2, d);
    else if (text.size() == 10 && text[4] == '-' && text[7] == '-') // 1980-07-14
        read = DigitsAt(text, 0, 4, year) && DigitsAt(text, 5, 2, m) && DigitsAt(text, 8, 2, d);
    if (!read)
        return false;
    // Year 0 is how some phones write "year unknown"; 29 February needs a leap year.
    if (!IsValidDate(year == 0 ? 2000 : year, m, d))
        return false;
    day = d;
    month = m;
    return true;
}

TImportResult ImportVcardText(const std::string &bytes, const std::string &path) {
    TImportResult result;
    result.FromContacts = true;
    int contacts = 0;
    int depth = 0; // vCard 2.1 may nest a contact (AGENT) inside another
    TContact contact;
    for (const std::string &raw : ContentLines(ImportedFileText(bytes))) {
        TContentLine line;
        if (!ParseContentLine(raw, line))
            continue;
        const std::string value = Upper(Trimmed(line.Value));
        if (line.Name == "BEGIN" && value == "VCARD") {
            if (depth++ == 0)
                contact = TContact();
            continue;
        }
        if (line.Name == "END" && value == "VCARD" && depth > 0) {
            if (--depth == 0) {
                AddContact(contact, result);
                ++contacts;
            }
            continue;
        }
        if (depth != 1)
            continue;
        if (line.Name == "FN" && !contact.HasName) {
            contact.HasName = true;
            contact.FullName = DecodedValue(line);
        } else if (line.Name == "N" && !contact.HasStructuredName) {
            contact.HasStructuredName = true;
            contact.StructuredName = DecodedValue(line);
        } else if (line.Name == "BDAY" && !contact.HasBirthday) {
            contact.HasBirthday = true;
            contact.Birthday = DecodedValue(line);
        }
    }
    if (depth > 0)
        throw EImportError("Die Adressbuchdatei\r\n" + path +
                           "\r\nendet mitten in einem Kontakt und wurde nicht übernommen.");
    if (contacts == 0)
        throw EImportError("Die Datei\r\n" + path +
                           "\r\nenthält keine Kontakte im vCard-Format und wurde nicht "
                           "übernommen.");
    return result;
}

TImportResult ImportVcardFile(const std::string &path) {
    return ImportVcardText(ReadFileBytes(path), path);
}
