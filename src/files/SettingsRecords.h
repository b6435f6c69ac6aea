#pragma once
// The nine settings records: each a single line of fields joined by "|", read
// back with SplitFirstField. A decoder stores every field as soon as it is
// converted; a field that is no integer throws EConvertError naming the text,
// leaving the fields before it stored and the ones after it untouched. No range
// is checked.
#include "SheetSettings.h"

#include <string>

// The two case flags of the Month and Week records. The caller derives the case
// from them (CaseFromFlags), as the case check boxes do.
struct TCaseFlags {
    bool Lower = false;
    bool Upper = false;
};

// Upper case wins when both flags are on; neither gives names as written.
std::uint8_t CaseFromFlags(const TCaseFlags &flags);

std::string EncodeMarginsRecord(const TSheetSettings &s);
std::string EncodeDateRecord(const TSheetSettings &s);
std::string EncodeMonthRecord(const TSheetSettings &s);
std::string EncodeWeekRecord(const TSheetSettings &s);
std::string EncodeMoonRecord(const TSheetSettings &s);
std::string EncodeWeeknumbersRecord(const TSheetSettings &s);
std::string EncodeZodiacRecord(const TSheetSettings &s);
std::string EncodeExtraRecord(const TSheetSettings &s);
std::string EncodeViewRecord(const TSheetSettings &s);

// An empty text is an error at the first field.
void DecodeMarginsRecord(const std::string &text, TSheetSettings &s);
void DecodeDateRecord(const std::string &text, TSheetSettings &s);
// MonthCase and WeekCase are left alone; their flags come back in flags.
void DecodeMonthRecord(const std::string &text, TSheetSettings &s, TCaseFlags &flags);
void DecodeWeekRecord(const std::string &text, TSheetSettings &s, TCaseFlags &flags);
// An empty text changes nothing.
void DecodeMoonRecord(const std::string &text, TSheetSettings &s);
void DecodeWeeknumbersRecord(const std::string &text, TSheetSettings &s);
void DecodeZodiacRecord(const std::string &text, TSheetSettings &s);
// Leaves the font's Color, Height and Size alone.
void DecodeExtraRecord(const std::string &text, TSheetSettings &s);
void DecodeViewRecord(const std::string &text, TSheetSettings &s);
