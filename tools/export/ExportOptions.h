#pragma once
// The command line of lorvane-export.
#include "SheetFilePort.h"

#include <QStringList>

#include <stdexcept>
#include <string>
#include <vector>

enum class TExportTarget { Files, Printer, Ics };

struct TExportOptions {
    std::string SchemeFile;
    std::string Region;               // an ISO 3166-2 code as given
    std::vector<std::string> Imports; // .ics and .vcf files, in order
    int Year = 0;                     // 0: the current year
    int MonthStart = 1;
    int MonthEnd = 12;
    bool Landscape = false;
    std::string Paper = "A4"; // as the paper list writes it
    int Dpi = 600;
    TExportTarget Target = TExportTarget::Files;
    TSheetFileFormat Format = TSheetFileFormat::Pdf;
    std::string Output; // the file (Files, Ics) or the printer's name
    int Copies = 1;
    bool Reverse = false;
    bool KeepGoing = false;
    // Answered without an export.
    bool Help = false;
    bool Version = false;
    bool ListRegions = false;
};

// Wrong usage; the message is German and says what is wrong.
class EUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments after the program's name.
TExportOptions ParseExportOptions(const QStringList &arguments);

// The text of --help, as the README shows it.
extern const char *const ExportUsage;
