#pragma once
// Helpers of the "|"-separated text forms and their integer fields.
#include <stdexcept>
#include <string>

// A text that should have been an integer; the message names the text.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string &text);
};

// The text before the first "|" of rest; rest becomes the text after it. Without
// a "|" the whole rest is the field and rest stays as it is, so reading past the
// last field yields the last field again.
std::string SplitFirstField(std::string &rest);

// A signed decimal 32-bit integer after optional leading blanks, or EConvertError.
int StrToInt(const std::string &text);

// Switches are stored as "1"/"0" and are on only for the value 1.
inline const char *SwitchText(bool on) {
    return on ? "1" : "0";
}
inline bool SwitchFromText(const std::string &text) {
    return StrToInt(text) == 1;
}
