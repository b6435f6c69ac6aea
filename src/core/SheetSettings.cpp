#include "SheetSettings.h"

void InitFontRec(TFontRec &record) {
    record = TFontRec();
}

const char *const ControlFontNames[4] = {"MS Sans Serif", "MS Serif", "Tahoma", "Times New Roman"};
