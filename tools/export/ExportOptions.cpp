#include "ExportOptions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>

const char *const ExportUsage =
    "Aufruf: lorvane-export [--scheme DATEI.csc] [--year J] [--months A[-B]] [--landscape]\n"
    "                       [--paper A4|A3|A5|Letter|Legal] [--dpi N]\n"
    "                       (--output DATEI.pdf | --output DATEI.png |\n"
    "                        --printer NAME [--copies N] [--reverse])\n";

namespace {
bool EndsWith(const std::string &text, const std::string &end) {
    return text.size() >= end.size() &&
           std::equal(end.rbegin(), end.rend(), text.rbegin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

int Number(const std::string &option, const std::string &text, int min, int max) {
    bool digits = !text.empty() && text.size() <= 9;
    for (char c : text)
        digits = digits && c >= '0' && c <= '9';
    const int value = digits ? std::atoi(text.c_str()) : -1;
    if (!digits || value < min || value > max)
        throw EUsageError(option + " erwartet eine Zahl von " + std::to_string(min) + " bis " +
                          std::to_string(max) + ", nicht '" + text + "'.");
    return value;
}

void ParseMonths(const std::string &text, TExportOptions &options) {
    const std::string::size_type dash = text.find('-');
    const int a = Number("--months", text.substr(0, dash), 1, 12);
    const int b = dash == std::string::npos ? a : Number("--months", text.substr(dash + 1), 1, 12);
    // A range given backwards is turned round, as the print dialog does.
    options.MonthStart = std::min(a, b);
    options.MonthEnd = std::max(a, b);
}
} // namespace

TExportOptions ParseExportOptions(int argc, const char *const argv[]) {
    TExportOptions options;
    std::set<std::string> seen;
    bool printerOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option != "--landscape" && option != "--reverse" && option.rfind("--", 0) == 0 &&
            i + 1 >= argc)
            throw EUsageError(option + " braucht einen Wert.");
        if (!seen.insert(option).second)
            throw EUsageError(option + " ist mehrfach angegeben.");
        if (option == "--scheme") {
            options.SchemeFile = argv[++i];
        } else if (option == "--year") {
            options.Year = Number(option, argv[++i], 1, 9999);
        } else if (option == "--months") {
            ParseMonths(argv[++i], options);
        } else if (option == "--landscape") {
            options.Landscape = true;
        } else if (option == "--paper") {
            options.Paper = argv[++i];
            static const std::set<std::string> papers = {"A4", "A3", "A5", "Letter", "Legal"};
            if (!papers.count(options.Paper))
                throw EUsageError("Unbekanntes Papierformat '" + options.Paper +
                                  "' (A4, A3, A5, Letter oder Legal).");
        } else if (option == "--dpi") {
            options.Dpi = Number(option, argv[++i], 72, 2400);
        } else if (option == "--output") {
            options.Output = argv[++i];
            if (EndsWith(options.Output, ".pdf"))
                options.Target = TExportTarget::Pdf;
            else if (EndsWith(options.Output, ".png"))
                options.Target = TExportTarget::Png;
            else
                throw EUsageError("--output braucht eine Datei mit der Endung .pdf oder .png.");
        } else if (option == "--printer") {
            options.Output = argv[++i];
            options.Target = TExportTarget::Printer;
        } else if (option == "--copies") {
            options.Copies = Number(option, argv[++i], 1, 100);
            printerOnly = true;
        } else if (option == "--reverse") {
            options.Reverse = true;
            printerOnly = true;
        } else {
            throw EUsageError("Unbekannte Angabe '" + option + "'.");
        }
    }
    if (seen.count("--output") && seen.count("--printer"))
        throw EUsageError("Entweder --output oder --printer, nicht beides.");
    if (!seen.count("--output") && !seen.count("--printer"))
        throw EUsageError("Es fehlt das Ziel: --output DATEI oder --printer NAME.");
    if (printerOnly && options.Target != TExportTarget::Printer)
        throw EUsageError("--copies und --reverse gelten nur mit --printer.");
    return options;
}
