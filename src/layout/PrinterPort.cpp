#include "PrinterPort.h"

const int DeviceCapsIndices[DeviceCapsCount] = {
    0,  2,  4,  6,  8,  10, 12, 14, 16,  18,  20,  22,  24,  26,  28,  30,  32, 34,
    36, 38, 40, 42, 44, 45, 88, 90, 104, 106, 108, 110, 111, 112, 113, 114, 115};
