// Calendar scheme and configuration files as read from disk: the codec, the
// line splitter, the line-position readers and the record decoders together.
#include "CalendarSchemeFile.h"
#include "Cp1252.h"
#include "TextFields.h"
#include "TextLines.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    // Every byte sequence survives the codec unchanged.
    if (Utf8ToCp1252(Cp1252ToUtf8(bytes)) != bytes)
        std::abort();
    const std::vector<std::string> lines = SplitLines(Cp1252ToUtf8(bytes));
    TConfigValues config;
    try {
        ParseConfigLines(lines, config);
    } catch (const EConvertError &) {
    }
    TCalendarSchemeText scheme;
    if (!ParseCalendarSchemeLines(lines, scheme))
        return 0;
    TSheetSettings settings;
    try {
        DecodeSchemeRecords(scheme, settings);
    } catch (const EConvertError &) {
    }
    return 0;
}
