#pragma once
// Every event handler and command runs its body through this guard: a failure
// the program does not test for (a text that is no integer, a file that cannot
// be read) ends the command with an error box and the program goes on. No
// exception may cross Qt's event loop.
#include "UiServices.h"

#include <exception>
#include <utility>

template <typename Body> bool RunGuarded(TUiServices &ui, Body &&body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception &error) {
        ui.ShowError(error.what(), "Fehler");
    } catch (...) {
        ui.ShowError("Unbekannter Fehler", "Fehler");
    }
    return false;
}
