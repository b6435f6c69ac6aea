#include "SchemeButtons.h"

#include "DialogServices.h"
#include "FileDialogs.h"
#include "UiServices.h"

namespace {
TFileDialogRequest Request(TSchemeKind kind, const std::string &schemeFileName) {
    const TSchemeKindInfo &info = SchemeKindInfo(kind);
    return {schemeFileName, info.Extension, info.Filter};
}
} // namespace

void LoadSchemeClick(TDialogServices &services, TSchemeKind kind, std::string &schemeFileName,
                     const std::function<bool(const std::string &path)> &read,
                     const std::function<void()> &apply) {
    const auto path = services.Files().OpenFileName(Request(kind, schemeFileName));
    if (path)
        LoadSchemeFile(services, kind, schemeFileName, *path, read, apply);
}

void LoadSchemeFile(TDialogServices &services, TSchemeKind kind, std::string &schemeFileName,
                    const std::string &path,
                    const std::function<bool(const std::string &path)> &read,
                    const std::function<void()> &apply) {
    bool usable = false;
    {
        TBusyCursor busy(&services.Ui());
        usable = read(path);
    }
    if (!usable) {
        services.Ui().ShowError(SchemeLoadErrorText(kind, path), "Fehler");
        return;
    }
    apply();
    schemeFileName = path;
}

void SaveSchemeClick(TDialogServices &services, TSchemeKind kind, std::string &schemeFileName,
                     const std::function<void(const std::string &path)> &write) {
    const auto path = services.Files().SaveFileName(Request(kind, schemeFileName));
    if (!path)
        return;
    {
        TBusyCursor busy(&services.Ui());
        write(*path);
    }
    schemeFileName = *path;
}
