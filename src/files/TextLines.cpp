#include "TextLines.h"

#include "Cp1252.h"

std::vector<std::string> SplitLines(const std::string &text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const std::string::size_type end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

namespace {
constexpr const char *Utf8ByteOrderMark = "\xEF\xBB\xBF";
} // namespace

std::string TextFromFileBytes(const std::string &path, const std::string &bytes) {
    if (bytes.find('\0') != std::string::npos)
        throw EFileError("Die Datei " + path + " ist keine Textdatei.");
    // Other editors save as UTF-8, with or without a byte-order mark.
    if (bytes.compare(0, 3, Utf8ByteOrderMark) == 0)
        return bytes.substr(3);
    // Windows-1252 text with umlauts is no valid UTF-8 by accident.
    return Utf8OrCp1252ToUtf8(bytes);
}

std::vector<std::string> ReadTextLines(const std::string &path) {
    return SplitLines(TextFromFileBytes(path, ReadFileBytes(path)));
}

void WriteTextLines(const std::string &path, const std::vector<std::string> &lines) {
    if (path.empty())
        FailWrite(path, "Kein Dateiname");
    // Everything is converted before the disk is touched.
    std::string bytes;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].find_first_of("\r\n") != std::string::npos)
            FailWrite(path, "Zeile " + std::to_string(k + 1) + " enthält einen Zeilenumbruch");
        try {
            bytes += Utf8ToCp1252(lines[k]);
        } catch (const ECharsetError &error) {
            FailWrite(path, error.what());
        }
        bytes += "\r\n";
    }

    WriteFileBytes(path, bytes);
}
