#pragma once
// The document facts a finished PDF states twice, in its Info dictionary and
// in its XMP metadata, which must agree.
#include "DateSerial.h"

#include <string>

struct TPdfInfo {
    std::string Title;        // "Kalender 2027"
    std::string Creator;      // the program the document was made with
    std::string Producer;     // the program that wrote the file
    TDateTime Made = 0;       // local date and time the file was made
    int UtcOffsetSeconds = 0; // of that local time; east of Greenwich is positive
};

// "D:20270301143005+01'00'", the form of the Info dictionary.
std::string PdfDateOf(TDateTime local, int utcOffsetSeconds);
// "2027-03-01T14:30:05+01:00", the form of XMP.
std::string XmpDateOf(TDateTime local, int utcOffsetSeconds);
