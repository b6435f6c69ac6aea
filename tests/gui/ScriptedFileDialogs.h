#pragma once
// File dialogs answered from a script; every request is recorded.
#include "FileDialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class TScriptedFileDialogs : public TFileDialogs {
public:
    std::deque<std::optional<std::string>> Answers; // nothing left: cancel
    std::vector<TFileDialogRequest> Requests;

    std::optional<std::string> OpenFileName(const TFileDialogRequest &request) override {
        return Answer(request);
    }
    std::optional<std::string> SaveFileName(const TFileDialogRequest &request) override {
        return Answer(request);
    }

private:
    std::optional<std::string> Answer(const TFileDialogRequest &request) {
        Requests.push_back(request);
        if (Answers.empty())
            return std::nullopt;
        std::optional<std::string> answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};
