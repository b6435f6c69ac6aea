#pragma once
// What may be typed into the editors' text fields. Everything typed ends up in
// a Windows-1252 file, one entry a line; the holiday names and the week-number
// template also sit in "|"-separated fields. A character that could not be
// written back as typed is refused where it is typed, with the reason.
#include <QString>

// Why typed cannot be kept, or an empty text when it can. Only characters that
// typed holds more often than before count, so a text that already held one
// (set by the program) can still be edited.
QString TypedTextRefusal(const QString &typed, const QString &before, bool refuseBar);

// Caption of the box that shows the reason.
inline constexpr const char *TypedTextRefusalCaption = "Eingabefehler";
