#pragma once
// The "&Datei" commands that open and save a calendar scheme. The model reads
// and checks a whole scheme before it changes anything; this class runs the
// file dialogs, shows the model's messages in order and lets the window bring
// its controls into line.
#include "CalendarSchemeIo.h"
#include "SavedState.h"

#include <functional>
#include <string>

class TFileDialogs;
class TLorvaneModel;
class TUiServices;

// What the window does after a scheme was opened.
struct TFileWindowHooks {
    std::function<void(const TSchemeOpenResult &)> SchemeOpened;
    // A scheme was opened from or saved to path (the recently used list).
    std::function<void(const std::string &path)> SchemeFileUsed;
};

class TFileCommands {
public:
    TFileCommands(TLorvaneModel &model, TUiServices &ui, TFileDialogs &dialogs)
        : FModel(model), FUi(ui), FDialogs(&dialogs) {}

    TFileWindowHooks Hooks;
    void SetFileDialogs(TFileDialogs &dialogs) { FDialogs = &dialogs; }

    // Ö&ffnen: offers to save unsaved changes, asks for a calendar scheme and
    // opens it; nothing changes when the user cancels or the scheme cannot be
    // read.
    void ActFileOpenExecute();
    // Opens the scheme at path as Ö&ffnen does once the file is chosen (a
    // file named on the command line, dropped or picked from the recent list).
    void OpenSchemeFile(const std::string &path);
    // &Speichern and Speichern &unter: both ask for the file name. Returns
    // whether the scheme was written.
    bool ActFileSaveExecute();

    // The design on the model now counts as saved (start-up, open, save).
    void MarkSaved() { FSaved.MarkSaved(FModel.Design); }
    bool HasUnsavedChanges() const { return FSaved.HasUnsavedChanges(FModel.Design); }
    // Before the design is left behind: true when nothing is unsaved, the user
    // saved it, or chose to go on without saving. A failed save throws.
    bool ConfirmLeaving();

private:
    void Open(const std::string &path);
    void ShowMessages(const std::vector<TFileMessage> &messages);

    TLorvaneModel &FModel;
    TUiServices &FUi;
    TFileDialogs *FDialogs;
    TSavedState FSaved;
};
