#pragma once
// The name a change made with a settings control carries in the edit menu
// ("Rückgängig: Rand links"), read from the control's own row: its short hint
// or caption, whichever names it alone among all rows of the three pages,
// else what its hint says it chooses ("Farbe für den Monat"), else its
// caption with what its panel is for ("Rahmen für den Monat").
#include "SettingsRows.h"

#include <string>

std::string ChangeLabel(const TSettingsRow &row);
