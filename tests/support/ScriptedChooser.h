#pragma once
// Font and colour dialogs that never block: each call takes the next scripted
// answer and records what the dialog was opened with. A font answer may press
// the apply button with some fonts before it confirms or cancels.
#include "ChooserServices.h"

#include <deque>
#include <optional>
#include <vector>

class TScriptedChooser : public TChooserServices {
public:
    struct TFontAnswer {
        std::vector<TFontRec> Applies;  // pressed in turn while the dialog is open
        std::optional<TFontRec> Choice; // empty: cancelled
    };
    std::deque<TFontAnswer> FontAnswers;
    std::deque<std::optional<TColor>> ColorAnswers; // empty answer: cancelled

    std::vector<TFontRec> FontsOpened;
    std::vector<TColor> ColorsOpened;

    bool ChooseFont(TFontRec &font, const std::function<void(const TFontRec &)> &apply) override {
        FontsOpened.push_back(font);
        if (FontAnswers.empty())
            return false;
        const TFontAnswer answer = FontAnswers.front();
        FontAnswers.pop_front();
        for (const TFontRec &applied : answer.Applies)
            apply(applied);
        if (!answer.Choice)
            return false;
        font = *answer.Choice;
        return true;
    }

    bool ChooseColor(TColor &color) override {
        ColorsOpened.push_back(color);
        if (ColorAnswers.empty())
            return false;
        const std::optional<TColor> answer = ColorAnswers.front();
        ColorAnswers.pop_front();
        if (!answer)
            return false;
        color = *answer;
        return true;
    }
};
