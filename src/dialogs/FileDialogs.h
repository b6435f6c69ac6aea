#pragma once
// The open and save file dialogs the editors' "Laden..." and "Speichern..."
// buttons ask for a path, and the folder dialog. They go through this interface so that tests can
// answer them without a modal loop.
#include <optional>
#include <string>

struct TFileDialogRequest {
    std::string InitialFileName;  // path or name shown first; may be empty
    std::string DefaultExtension; // without the dot, added to a name typed without one
    std::string Filter;           // "Description (*.ext)|*.ext", pairs separated by "|"
    // The save dialog asks before an existing file is replaced; off for a
    // caller that writes other files than the one named, and asks itself.
    bool ConfirmOverwrite = true;
};

class TFileDialogs {
public:
    virtual ~TFileDialogs() = default;
    // The chosen existing file, or nothing when cancelled.
    virtual std::optional<std::string> OpenFileName(const TFileDialogRequest &request) = 0;
    // The chosen path, or nothing when cancelled; asks before an existing file
    // is replaced (unless the request says not to).
    virtual std::optional<std::string> SaveFileName(const TFileDialogRequest &request) = 0;
    // The chosen existing folder (InitialFileName: the folder shown first), or
    // nothing when cancelled.
    virtual std::optional<std::string> FolderName(const TFileDialogRequest &request) = 0;
};
