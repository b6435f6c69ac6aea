#pragma once
// Message boxes that never block: each is recorded and answered as scripted;
// the busy cursor is counted.
#include "UiServices.h"

#include <string>
#include <vector>

class TRecordingUi : public TUiServices {
public:
    struct TBox {
        std::string Kind; // information, error, warning, yesno, yesnocancel
        std::string Text;
        std::string Caption;
    };
    std::vector<TBox> Boxes;
    bool YesAnswer = true;
    TYesNoCancel YesNoCancelAnswer = TYesNoCancel::No;
    int BusyDepth = 0;
    int BusyBegun = 0;

    void ShowInformation(const std::string &text, const std::string &caption) override {
        Boxes.push_back({"information", text, caption});
    }
    void ShowError(const std::string &text, const std::string &caption) override {
        Boxes.push_back({"error", text, caption});
    }
    void ShowWarning(const std::string &text, const std::string &caption) override {
        Boxes.push_back({"warning", text, caption});
    }
    bool AskYesNo(const std::string &text, const std::string &caption) override {
        Boxes.push_back({"yesno", text, caption});
        return YesAnswer;
    }
    TYesNoCancel AskYesNoCancel(const std::string &text, const std::string &caption) override {
        Boxes.push_back({"yesnocancel", text, caption});
        return YesNoCancelAnswer;
    }
    void BeginBusy() override {
        ++BusyDepth;
        ++BusyBegun;
    }
    void EndBusy() override { --BusyDepth; }

    // "kind:caption:text" of every box, for comparing in one go.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const TBox &box : Boxes)
            texts.push_back(box.Kind + ":" + box.Caption + ":" + box.Text);
        return texts;
    }
};
