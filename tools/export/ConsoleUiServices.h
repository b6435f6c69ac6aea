#pragma once
// Message boxes of a program without windows: the messages go to stderr.
#include "UiServices.h"

#include <iostream>

class TConsoleUiServices : public TUiServices {
public:
    void ShowInformation(const std::string &text, const std::string &caption) override {
        Print(caption, text);
    }
    void ShowError(const std::string &text, const std::string &caption) override {
        Print(caption, text);
    }
    void ShowWarning(const std::string &text, const std::string &caption) override {
        Print(caption, text);
    }
    bool AskYesNo(const std::string &text, const std::string &caption) override {
        Print(caption, text);
        return false;
    }
    // Nobody to answer: leave things as they are.
    TYesNoCancel AskYesNoCancel(const std::string &text, const std::string &caption) override {
        Print(caption, text);
        return TYesNoCancel::Cancel;
    }
    void BeginBusy() override {}
    void EndBusy() override {}

private:
    static void Print(const std::string &caption, std::string text) {
        for (std::string::size_type p; (p = text.find("\r\n")) != std::string::npos;)
            text.replace(p, 2, " ");
        std::cerr << caption << ": " << text << '\n';
    }
};
