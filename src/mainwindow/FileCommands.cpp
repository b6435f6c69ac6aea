#include "FileCommands.h"

#include "FileDialogs.h"
#include "LorvaneModel.h"
#include "UiServices.h"

void TFileCommands::ShowMessages(const std::vector<TFileMessage> &messages) {
    for (const TFileMessage &message : messages) {
        if (message.Kind == TMessageKind::Warning)
            FUi.ShowWarning(message.Text, message.Caption);
        else if (message.Kind == TMessageKind::Information)
            FUi.ShowInformation(message.Text, message.Caption);
        else
            FUi.ShowError(message.Text, message.Caption);
    }
}

bool TFileCommands::ConfirmLeaving() {
    if (!HasUnsavedChanges())
        return true;
    switch (FUi.AskYesNoCancel("Die Änderungen am Kalenderschema speichern?", "Bestätigung")) {
    case TYesNoCancel::Yes:
        return ActFileSaveExecute();
    case TYesNoCancel::No:
        return true;
    case TYesNoCancel::Cancel:
        break;
    }
    return false;
}

void TFileCommands::ActFileOpenExecute() {
    if (!ConfirmLeaving())
        return;
    const auto path = FDialogs->OpenFileName(
        {FModel.Design.Files.CalendarScheme, CalendarSchemeExtension, CalendarSchemeFilter});
    if (path)
        Open(*path);
}

void TFileCommands::OpenSchemeFile(const std::string &path) {
    if (ConfirmLeaving())
        Open(path);
}

void TFileCommands::Open(const std::string &path) {
    TSchemeOpenResult result;
    {
        TBusyCursor busy(&FUi);
        result = OpenCalendarScheme(
            FModel, path,
            [this](const TFileMessage &error,
                   const std::string &schemePath) -> std::optional<std::string> {
                FUi.ShowError(error.Text, error.Caption);
                return FDialogs->OpenFileName({schemePath, ConfigFileExtension, ConfigFileFilter});
            });
    }
    // Showing the design changes nothing in it: what was opened counts as saved.
    if (result.Opened)
        MarkSaved();
    ShowMessages(result.Messages);
    if (!result.Opened)
        return;
    if (Hooks.SchemeFileUsed)
        Hooks.SchemeFileUsed(path);
    if (Hooks.SchemeOpened) {
        TBusyCursor busy(&FUi);
        Hooks.SchemeOpened(result);
    }
}

bool TFileCommands::ActFileSaveExecute() {
    const auto path = FDialogs->SaveFileName(
        {FModel.Design.Files.CalendarScheme, CalendarSchemeExtension, CalendarSchemeFilter});
    if (!path)
        return false;
    TBusyCursor busy(&FUi);
    SaveCalendarScheme(FModel, *path);
    MarkSaved();
    if (Hooks.SchemeFileUsed)
        Hooks.SchemeFileUsed(*path);
    return true;
}
