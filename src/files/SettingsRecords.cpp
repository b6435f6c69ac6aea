#include "SettingsRecords.h"

#include "TextFields.h"

#include <cstdint>

namespace {
// Appends fields with "|" between them.
class TRecordWriter {
public:
    TRecordWriter &Flag(bool on) { return Field(SwitchText(on)); }
    TRecordWriter &Integer(std::int32_t value) { return Field(std::to_string(value)); }
    TRecordWriter &Code(std::uint8_t value) { return Field(std::to_string(value)); }
    // System colours have the top byte set and come out negative.
    TRecordWriter &Colour(TColor value) { return Integer(static_cast<std::int32_t>(value)); }
    TRecordWriter &Style(std::uint8_t style) {
        return Flag(style & fsBold)
            .Flag(style & fsItalic)
            .Flag(style & fsUnderline)
            .Flag(style & fsStrikeOut);
    }
    TRecordWriter &Field(const std::string &text) {
        if (FAny)
            FText += '|';
        FText += text;
        FAny = true;
        return *this;
    }
    const std::string &Text() const { return FText; }

private:
    std::string FText;
    bool FAny = false;
};

// Cuts the fields off one by one; past the last field the last one repeats.
class TRecordReader {
public:
    explicit TRecordReader(const std::string &text) : FRest(text) {}
    std::int32_t Integer() { return StrToInt(SplitFirstField(FRest)); }
    bool Flag() { return Integer() == 1; }
    std::uint8_t Code() { return static_cast<std::uint8_t>(Integer() & 0xFF); }
    TColor Colour() { return static_cast<TColor>(Integer()); }
    std::string Text() { return SplitFirstField(FRest); }
    // The style is built up in place, so a failing flag leaves the ones before it.
    void Style(std::uint8_t &style) {
        style = 0;
        for (const std::uint8_t bit : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
            if (Flag())
                style |= bit;
    }

private:
    std::string FRest;
};

// Fields 11 to 17 of the Date, Month and Week records.
void WriteFontTail(TRecordWriter &w, const TFontRec &font) {
    w.Code(font.Charset).Field(font.Name).Code(font.Pitch).Style(font.Style);
}

void ReadFontTail(TRecordReader &r, TFontRec &font) {
    font.Charset = r.Code();
    font.Name = r.Text();
    font.Pitch = r.Code();
    r.Style(font.Style);
}

std::string EncodeBand(bool visible, bool border, const TFontRec &font, TColor borderColor,
                       std::int32_t height, std::int32_t size, std::uint8_t textCase, bool third,
                       std::uint8_t align) {
    TRecordWriter w;
    w.Flag(visible)
        .Flag(border)
        .Colour(font.Color)
        .Colour(borderColor)
        .Integer(height)
        .Integer(size);
    w.Flag(textCase == CaseLower).Flag(textCase == CaseUpper).Flag(third).Code(align);
    WriteFontTail(w, font);
    return w.Text();
}

void DecodeBand(const std::string &text, bool &visible, bool &border, TFontRec &font,
                TColor &borderColor, std::int32_t &height, std::int32_t &size, TCaseFlags &flags,
                bool &third, std::uint8_t &align) {
    TRecordReader r(text);
    visible = r.Flag();
    border = r.Flag();
    font.Color = r.Colour();
    borderColor = r.Colour();
    height = r.Integer();
    size = r.Integer();
    flags.Lower = r.Flag();
    flags.Upper = r.Flag();
    third = r.Flag();
    align = r.Code();
    ReadFontTail(r, font);
}
} // namespace

std::uint8_t CaseFromFlags(const TCaseFlags &flags) {
    if (flags.Upper)
        return CaseUpper;
    return flags.Lower ? CaseLower : CaseAsWritten;
}

std::string EncodeMarginsRecord(const TSheetSettings &s) {
    TRecordWriter w;
    w.Flag(s.MaxWidth).Flag(s.MaxHeight).Integer(s.MarginLeft).Integer(s.MarginRight);
    w.Integer(s.MarginTop).Integer(s.MarginBottom);
    return w.Text();
}

void DecodeMarginsRecord(const std::string &text, TSheetSettings &s) {
    TRecordReader r(text);
    s.MaxWidth = r.Flag();
    s.MaxHeight = r.Flag();
    s.MarginLeft = r.Integer();
    s.MarginRight = r.Integer();
    s.MarginTop = r.Integer();
    s.MarginBottom = r.Integer();
}

std::string EncodeDateRecord(const TSheetSettings &s) {
    TRecordWriter w;
    w.Flag(s.DateBorder).Colour(s.DateFont.Color).Colour(s.DateBorderColor).Integer(s.DateSize);
    w.Flag(s.SundayBold).Flag(s.UseDayHighColor).Flag(s.ShowNeighbourDays);
    w.Colour(s.DayHighColor).Colour(s.DayLowColor).Code(s.DateAlign);
    WriteFontTail(w, s.DateFont);
    w.Flag(s.UniFont);
    return w.Text();
}

void DecodeDateRecord(const std::string &text, TSheetSettings &s) {
    TRecordReader r(text);
    s.DateBorder = r.Flag();
    s.DateFont.Color = r.Colour();
    s.DateBorderColor = r.Colour();
    s.DateSize = r.Integer();
    s.SundayBold = r.Flag();
    s.UseDayHighColor = r.Flag();
    s.ShowNeighbourDays = r.Flag();
    s.DayHighColor = r.Colour();
    s.DayLowColor = r.Colour();
    s.DateAlign = r.Code();
    ReadFontTail(r, s.DateFont);
    s.UniFont = r.Flag();
}

std::string EncodeMonthRecord(const TSheetSettings &s) {
    return EncodeBand(s.MonthVisible, s.MonthBorder, s.MonthFont, s.MonthBorderColor, s.MonthHeight,
                      s.MonthSize, s.MonthCase, s.YearVisible, s.MonthAlign);
}

void DecodeMonthRecord(const std::string &text, TSheetSettings &s, TCaseFlags &flags) {
    DecodeBand(text, s.MonthVisible, s.MonthBorder, s.MonthFont, s.MonthBorderColor, s.MonthHeight,
               s.MonthSize, flags, s.YearVisible, s.MonthAlign);
}

std::string EncodeWeekRecord(const TSheetSettings &s) {
    return EncodeBand(s.WeekVisible, s.WeekBorder, s.WeekFont, s.WeekBorderColor, s.WeekHeight,
                      s.WeekSize, s.WeekCase, s.WeekShortNames, s.WeekAlign);
}

void DecodeWeekRecord(const std::string &text, TSheetSettings &s, TCaseFlags &flags) {
    DecodeBand(text, s.WeekVisible, s.WeekBorder, s.WeekFont, s.WeekBorderColor, s.WeekHeight,
               s.WeekSize, flags, s.WeekShortNames, s.WeekAlign);
}

std::string EncodeMoonRecord(const TSheetSettings &s) {
    TRecordWriter w;
    w.Flag(s.ShowMoon).Colour(s.MoonFullColor).Colour(s.MoonNewColor).Integer(s.MoonSize);
    return w.Text();
}

void DecodeMoonRecord(const std::string &text, TSheetSettings &s) {
    if (text.empty())
        return;
    TRecordReader r(text);
    s.ShowMoon = r.Flag();
    s.MoonFullColor = r.Colour();
    s.MoonNewColor = r.Colour();
    s.MoonSize = r.Integer();
}

std::string EncodeWeeknumbersRecord(const TSheetSettings &s) {
    TRecordWriter w;
    w.Flag(s.ShowWeekNumbers).Colour(s.WeekNumberColor).Field(s.WeekNumberTemplate);
    return w.Text();
}

void DecodeWeeknumbersRecord(const std::string &text, TSheetSettings &s) {
    if (text.empty())
        return;
    TRecordReader r(text);
    s.ShowWeekNumbers = r.Flag();
    s.WeekNumberColor = r.Colour();
    s.WeekNumberTemplate = r.Text();
}

std::string EncodeZodiacRecord(const TSheetSettings &s) {
    TRecordWriter w;
    w.Flag(s.ShowZodiac).Colour(s.ZodiacColor);
    return w.Text();
}

void DecodeZodiacRecord(const std::string &text, TSheetSettings &s) {
    if (text.empty())
        return;
    TRecordReader r(text);
    s.ShowZodiac = r.Flag();
    s.ZodiacColor = r.Colour();
}

std::string EncodeExtraRecord(const TSheetSettings &s) {
    TRecordWriter w;
    w.Integer(s.ExtraSize).Code(s.ExtraAlign).Code(s.ExtraFont.Charset).Field(s.ExtraFont.Name);
    w.Code(s.ExtraFont.Pitch).Style(s.ExtraFont.Style);
    return w.Text();
}

void DecodeExtraRecord(const std::string &text, TSheetSettings &s) {
    if (text.empty())
        return;
    TRecordReader r(text);
    s.ExtraSize = r.Integer();
    s.ExtraAlign = r.Code();
    s.ExtraFont.Charset = r.Code();
    s.ExtraFont.Name = r.Text();
    s.ExtraFont.Pitch = r.Code();
    r.Style(s.ExtraFont.Style);
}

std::string EncodeViewRecord(const TSheetSettings &s) {
    TRecordWriter w;
    w.Flag(s.ShowWarnings).Flag(s.ShowMargins).Flag(s.ShowPrintableArea);
    return w.Text();
}

void DecodeViewRecord(const std::string &text, TSheetSettings &s) {
    if (text.empty())
        return;
    TRecordReader r(text);
    s.ShowWarnings = r.Flag();
    s.ShowMargins = r.Flag();
    s.ShowPrintableArea = r.Flag();
}
