#pragma once
// The editors' "Laden..." and "Speichern..." buttons, alike for every kind of
// scheme: both file dialogs start from the scheme in use with the kind's
// extension and filter. The chosen path becomes the scheme in use after a
// successful load and after every save (also one that wrote nothing for an
// empty list), never after a failure.
#include "NameSchemeFile.h"

#include <functional>
#include <string>

class TDialogServices;

// read checks the file into the dialog's scratch list (false: not a scheme of
// the kind, reported with the kind's load error); apply then shows it.
void LoadSchemeClick(TDialogServices &services, TSchemeKind kind, std::string &schemeFileName,
                     const std::function<bool(const std::string &path)> &read,
                     const std::function<void()> &apply);

// The same for a path chosen otherwise (a region's holiday scheme).
void LoadSchemeFile(TDialogServices &services, TSchemeKind kind, std::string &schemeFileName,
                    const std::string &path,
                    const std::function<bool(const std::string &path)> &read,
                    const std::function<void()> &apply);

void SaveSchemeClick(TDialogServices &services, TSchemeKind kind, std::string &schemeFileName,
                     const std::function<void(const std::string &path)> &write);
