#include "NumberText.h"

#include "IntegerText.h"

#include <limits>

namespace {
// A top at the 32-bit end is no top a user could reach.
std::string AllowedText(const TNumberLimits &limits) {
    if (limits.Min > limits.Max)
        return "zurzeit passt keine Zahl.";
    if (limits.Max >= std::numeric_limits<std::int32_t>::max())
        return "erlaubt sind Zahlen ab " + std::to_string(limits.Min) + ".";
    return "erlaubt sind Zahlen von " + std::to_string(limits.Min) + " bis " +
           std::to_string(limits.Max) + ".";
}
} // namespace

TNumberText JudgeNumberText(const std::string &text, const TNumberLimits &limits) {
    TNumberText judged;
    if (text.empty())
        return judged;
    const std::optional<std::int64_t> value =
        IntegerFromText(text, {limits.Negative ? TSignRule::Minus : TSignRule::None, "", "", 0});
    if (!value) {
        judged.Fault = TNumberFault::NoNumber;
        return judged;
    }
    judged.Value = *value;
    judged.Fault = judged.Value < limits.Min   ? TNumberFault::BelowMin
                   : judged.Value > limits.Max ? TNumberFault::AboveMax
                                               : TNumberFault::None;
    return judged;
}

std::string NumberTextRefusal(const std::string &text, const TNumberText &judged,
                              const TNumberLimits &limits, std::optional<std::int64_t> kept) {
    std::string reason;
    switch (judged.Fault) {
    case TNumberFault::None:
        return {};
    case TNumberFault::Empty:
        reason = "Das Feld ist leer; ";
        break;
    case TNumberFault::NoNumber:
        reason = "„" + text +
                 (limits.Negative ? "“ ist keine ganze Zahl; " : "“ ist keine Zahl aus Ziffern; ");
        break;
    case TNumberFault::BelowMin:
        reason = "„" + text + "“ ist zu klein; ";
        break;
    case TNumberFault::AboveMax:
        reason = "„" + text + "“ ist zu groß; ";
        break;
    }
    reason += AllowedText(limits);
    if (kept)
        reason += " Es bleibt bei " + std::to_string(*kept) + ".";
    return reason;
}
