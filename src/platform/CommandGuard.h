#pragma once
// Every event handler and command runs its body through this guard: a failure
// the program does not test for (a text that is no integer, a file that cannot
// be read) ends the command with an error box and the program goes on. No
// exception may cross Qt's event loop.
#include "UiServices.h"

#include <QObject>

#include <exception>
#include <type_traits>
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

// Runs body through the guard on every emission of signal. body takes the
// signal's arguments or none. The connection ends with context, the object
// whose members body uses; ui must live as long as the connection.
template <typename Sender, typename Signal, typename Body>
QMetaObject::Connection ConnectGuarded(const Sender *sender, Signal signal, const QObject *context,
                                       TUiServices &ui, Body body) {
    return QObject::connect(sender, signal, context, [&ui, body](const auto &...args) {
        RunGuarded(ui, [&] {
            if constexpr (std::is_invocable_v<const Body &, decltype(args)...>)
                body(args...);
            else
                body();
        });
    });
}
