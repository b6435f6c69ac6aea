#pragma once
// The name a change made with a settings control carries in the edit menu
// ("Rückgängig: Rand links"), read from the control's own row: its short hint
// or caption, whichever names it alone among all rows of the three pages,
// else the colour its hint names ("Farbe für den Monat"), else caption and
// short hint together ("Absatzhöhe Monat").
#include "SettingsRows.h"

#include <string>

std::string ChangeLabel(const TSettingsRow &row);
