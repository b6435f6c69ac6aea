#pragma once
// Message boxes that never block: each is recorded and answered as scripted.
#include "UiServices.h"

#include <string>
#include <vector>

class TRecordingUiServices : public TUiServices {
public:
    struct TBox {
        std::string Kind;
        std::string Text;
        std::string Caption;
    };
    std::vector<TBox> Boxes;
    bool YesAnswer = true;
    TYesNoCancel YesNoCancelAnswer = TYesNoCancel::No;
    int BusyDepth = 0;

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
    void BeginBusy() override { ++BusyDepth; }
    void EndBusy() override { --BusyDepth; }
};
