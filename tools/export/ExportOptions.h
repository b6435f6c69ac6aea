#pragma once
// The command line of lorvane-export.
#include "PrintShopFrame.h"
#include "SheetFilePort.h"

#include <QPageSize>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

enum class TExportTarget { Files, Printer, Ics, PrintShop };

struct TExportOptions {
    std::string SchemeFile;
    std::string Region;               // an ISO 3166-2 code as given
    std::vector<std::string> Imports; // .ics and .vcf files, in order
    std::string PicturesFolder;       // its pictures in name order: title, then the months
    std::string PictureScheme;        // a .psc file
    int Year = 0;                     // 0: the current year
    int MonthStart = 1;
    int MonthEnd = 12;
    bool Landscape = false;
    QPageSize::PageSizeId Paper = QPageSize::A4;
    int Dpi = 600;
    TExportTarget Target = TExportTarget::Files;
    TSheetFileFormat Format = TSheetFileFormat::Pdf;
    std::string Output; // the file (Files, Ics) or the printer's name
    int Copies = 1;
    bool Reverse = false;
    bool KeepGoing = false;
    bool YearOverview = false; // after December
    TPrintShopFrame PrintShop; // with --print-shop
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

// The paper of a name as a printer's list or a shop writes it, case and
// blanks ignored: Qt's name ("A3", "B5", "JIS B5", "Envelope DL"), its key
// ("Letter", "Tabloid", "EnvDL") or a part of its name ("ANSI A" of "Letter /
// ANSI A"). In that order, so "B5" is ISO B5 although JIS B5's key is "B5",
// and "Executive" is the 7.25 × 10.5 in of the print system. None for a name
// Qt does not know.
std::optional<QPageSize::PageSizeId> PaperOfName(const QString &name);

// The text of --help, as the README shows it.
extern const char *const ExportUsage;
