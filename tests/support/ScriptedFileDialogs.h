#pragma once
// File dialogs answered from a script; nothing scripted means "cancelled".
// An open, save or folder dialog takes its own next answer, or else the next shared
// one (for a run of dialogs in a known order). Every request is recorded.
#include "FileDialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class TScriptedFileDialogs : public TFileDialogs {
public:
    using TAnswers = std::deque<std::optional<std::string>>;
    TAnswers OpenAnswers;
    TAnswers SaveAnswers;
    TAnswers FolderAnswers;
    TAnswers Answers; // shared, in the order the dialogs open
    std::vector<TFileDialogRequest> OpenRequests;
    std::vector<TFileDialogRequest> SaveRequests;
    std::vector<TFileDialogRequest> FolderRequests;
    std::vector<TFileDialogRequest> Requests; // every kind, in order

    std::optional<std::string> OpenFileName(const TFileDialogRequest &request) override {
        OpenRequests.push_back(request);
        return Next(request, OpenAnswers);
    }
    std::optional<std::string> SaveFileName(const TFileDialogRequest &request) override {
        SaveRequests.push_back(request);
        return Next(request, SaveAnswers);
    }
    std::optional<std::string> FolderName(const TFileDialogRequest &request) override {
        FolderRequests.push_back(request);
        return Next(request, FolderAnswers);
    }

private:
    std::optional<std::string> Next(const TFileDialogRequest &request, TAnswers &own) {
        Requests.push_back(request);
        TAnswers &answers = own.empty() ? Answers : own;
        if (answers.empty())
            return std::nullopt;
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
