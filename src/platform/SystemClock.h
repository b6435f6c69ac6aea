#pragma once
#include "LocaleNames.h"

// The computer's local date and time.
class TSystemClock : public TClock {
public:
    TDateTime Now() const override;
};
