#pragma once
#include "LocaleNames.h"

// Weekday and month names of the system locale; German when the system locale
// is the plain C/POSIX one, since the interface is German.
TLocaleNames SystemLocaleNames();
