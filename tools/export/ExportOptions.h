#pragma once
// The command line of lorvane-export.
#include <stdexcept>
#include <string>

enum class TExportTarget { Pdf, Png, Printer };

struct TExportOptions {
    std::string SchemeFile;
    int Year = 0; // 0: the current year
    int MonthStart = 1;
    int MonthEnd = 12;
    bool Landscape = false;
    std::string Paper = "A4";
    int Dpi = 600;
    TExportTarget Target = TExportTarget::Pdf;
    std::string Output; // file for Pdf/Png, printer name for Printer
    int Copies = 1;
    bool Reverse = false;
};

// Wrong usage; the message is German and says what is wrong.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

TExportOptions ParseExportOptions(int argc, const char *const argv[]);

extern const char *const ExportUsage;
