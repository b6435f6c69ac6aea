#pragma once
// Opening and saving a calendar scheme with its configuration file on the
// model. Opening reads and checks everything first (configuration, scheme,
// referenced name and holiday schemes, every record) and changes the model only
// when all of it reads; a damaged or foreign file never costs the user the
// design on screen. The window runs the file dialogs, shows the returned
// messages in order and then sets its controls from the settings.
#include "CalendarSchemeFile.h"
#include "FileMessages.h"
#include "LorvaneModel.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Called while opening when no configuration file lies beside the scheme: show
// the error (caption "Fehler"), then let the user pick a configuration file
// (open dialog with default extension ConfigFileExtension, filter
// ConfigFileFilter, initial file name schemePath). Returns the chosen path, or
// nothing when the user cancels; opening then fails on the missing file.
using TAskConfigFile = std::function<std::optional<std::string>(const TFileMessage &error,
                                                                const std::string &schemePath)>;

struct TSchemeOpenResult {
    // The model holds the scheme. When false nothing in the model has changed.
    bool Opened = false;
    // To be shown in this order: errors and warnings met on the way, and, when
    // opening failed, the failure last.
    std::vector<TFileMessage> Messages;
    // The window title, when opened.
    std::string Title;
    // Select the control font ControlFontIndex (a configuration file was read).
    bool SelectControlFont = false;
};

// Opens the calendar scheme at path. A scheme that reads completely is applied
// in this order: file references, control font index, orientation
// (SetOrientation), ResetSettings, name lists and holiday table from the
// referenced schemes, the nine records, the whole-paper margins of MaxWidth and
// MaxHeight for the current printer, the case of both bands, the field size
// and the preview. Without askConfigFile a missing configuration file
// is reported in Messages and opening fails.
TSchemeOpenResult OpenCalendarScheme(TLorvaneModel &model, const std::string &path,
                                     const TAskConfigFile &askConfigFile = {});

// The texts a save to schemePath would write: the four scheme references and
// the nine records. A reference keeps the form the opened scheme gave it (a
// relative path, a path of another computer) while it names the same file.
TCalendarSchemeText CalendarSchemeOf(const TDesign &design, const std::string &schemePath);

// The note of an opening whose margins or bands did not fit the paper.
constexpr const char *DesignFittedMessage =
    "Das Kalenderschema\r\n%s\r\nwurde für ein anderes Papier angelegt: Ränder und "
    "Absatzhöhen wurden an die Seite angepasst.";

// Writes an edited holiday table or name list that no file holds yet beside the
// scheme (same name, the list's extension) and refers to it, then writes the
// scheme to path and then, only when that worked, the configuration
// file beside it. CalendarSchemeFile becomes path before writing and
// ConfigFileName the configuration path before the second write, also when
// that write then fails. Throws EFileError; each file is replaced atomically.
void SaveCalendarScheme(TLorvaneModel &model, const std::string &path);
