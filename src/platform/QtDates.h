#pragma once
// Date serials (days since 30 December 1899) and Qt's dates.
#include "DateSerial.h"

#include <QDateTime>

TDateTime SerialFromDateTime(const QDateTime &value);
QDateTime DateTimeFromSerial(TDateTime value);
