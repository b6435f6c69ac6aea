// The nine settings records: any text either fails with a conversion error or
// decodes into settings that encode and decode to the same settings again.
#include "Cp1252.h"
#include "SettingsRecords.h"
#include "TextFields.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
void Decode(int kind, const std::string &text, TSheetSettings &s) {
    TCaseFlags flags;
    switch (kind) {
    case 0:
        DecodeMarginsRecord(text, s);
        break;
    case 1:
        DecodeDateRecord(text, s);
        break;
    case 2:
        DecodeMonthRecord(text, s, flags);
        s.MonthCase = CaseFromFlags(flags);
        break;
    case 3:
        DecodeWeekRecord(text, s, flags);
        s.WeekCase = CaseFromFlags(flags);
        break;
    case 4:
        DecodeMoonRecord(text, s);
        break;
    case 5:
        DecodeWeeknumbersRecord(text, s);
        break;
    case 6:
        DecodeZodiacRecord(text, s);
        break;
    case 7:
        DecodeExtraRecord(text, s);
        break;
    default:
        DecodeViewRecord(text, s);
        break;
    }
}

std::string Encode(int kind, const TSheetSettings &s) {
    switch (kind) {
    case 0:
        return EncodeMarginsRecord(s);
    case 1:
        return EncodeDateRecord(s);
    case 2:
        return EncodeMonthRecord(s);
    case 3:
        return EncodeWeekRecord(s);
    case 4:
        return EncodeMoonRecord(s);
    case 5:
        return EncodeWeeknumbersRecord(s);
    case 6:
        return EncodeZodiacRecord(s);
    case 7:
        return EncodeExtraRecord(s);
    default:
        return EncodeViewRecord(s);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const int kind = data[0] % 9;
    const std::string text =
        Cp1252ToUtf8(std::string(reinterpret_cast<const char *>(data) + 1, size - 1));
    TSheetSettings settings;
    try {
        Decode(kind, text, settings);
    } catch (const EConvertError &) {
        return 0;
    }
    const std::string once = Encode(kind, settings);
    TSheetSettings again;
    Decode(kind, once, again);
    if (Encode(kind, again) != once)
        std::abort();
    return 0;
}
