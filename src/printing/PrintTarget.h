#pragma once
// The print dialog's note of where the sheets go, e.g.
// "Drucker: Lorvane PDF\nPapier: A4 (210 × 297 mm), Hochformat".
#include "Design.h"

#include <QString>

class TPrinterPort;

QString PrintTargetText(const TPrinterPort &printer, TOrientation orientation);
