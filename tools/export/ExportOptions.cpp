#include "ExportOptions.h"

#include "IntegerText.h"
#include "RegionSchemes.h"
#include "SheetExport.h"

#include <QCommandLineParser>

#include <algorithm>
#include <functional>
#include <optional>

const char *const ExportUsage =
    "Aufruf: lorvane-export [ANGABEN] ZIEL\n"
    "\n"
    "Kalenderblätter ohne Fenster: als PDF, PNG oder SVG, auf einen Drucker,\n"
    "oder die Feiertage, Zeiträume und Mondphasen eines Jahres als iCalendar-Datei.\n"
    "\n"
    "Ziel (genau eines):\n"
    "  --output DATEI.pdf        ein PDF mit einer Seite je Monat\n"
    "  --output DATEI.png        ein PNG je Monat: DATEI-JJJJ-MM.png\n"
    "  --output DATEI.svg        ein SVG je Monat: DATEI-JJJJ-MM.svg\n"
    "  --printer NAME            auf einen Drucker (\"Lorvane PDF\" ist der eingebaute)\n"
    "  --ics DATEI.ics           Feiertage, Zeiträume und Mondphasen des Jahres\n"
    "  --print-shop DATEI.pdf    ein PDF/X-4 für die Druckerei: Titelblatt, die zwölf\n"
    "                            Monate (und mit --year-overview die Jahresübersicht),\n"
    "                            das Papier als Endformat\n"
    "\n"
    "Inhalt:\n"
    "  --scheme DATEI.csc        ein gespeichertes Kalenderschema\n"
    "  --region CODE             die Feiertage einer Region (DE-BY, DE-SN, ..., AT)\n"
    "  --import DATEI            Zeiträume und Geburtstage aus .ics oder .vcf (mehrfach)\n"
    "  --year J                  das Jahr, 1 bis 9999 (sonst das laufende)\n"
    "  --months A[-B]            die Monate A bis B, 1 bis 12 (sonst alle)\n"
    "  --pictures ORDNER         die Bilder des Ordners nach Namen: das erste fürs\n"
    "                            Titelblatt, die nächsten zwölf für Januar bis Dezember\n"
    "  --picture-scheme DATEI.psc  ein gespeichertes Bilderschema\n"
    "  --year-overview           nach dem Dezember die Jahresübersicht\n"
    "\n"
    "Seite:\n"
    "  --landscape               Querformat\n"
    "  --paper FORMAT            ein Papierformat: A0 bis A10, B0 bis B10, Letter,\n"
    "                            Legal, Tabloid, JIS B5, ... (Standard A4)\n"
    "  --dpi N                   Auflösung für PDF, PNG und SVG, 72 bis 2400 (Standard 600)\n"
    "  --copies N                Kopien je Monat, nur mit --printer\n"
    "  --reverse                 letzter Monat zuerst, nur mit --printer\n"
    "  --bleed MM                Anschnitt, 0 bis 5 mm (Standard 3), nur mit --print-shop\n"
    "  --no-trim-marks           ohne Schnittmarken, nur mit --print-shop\n"
    "  --binding-margin MM       Rand für die Bindung oben, 0 bis 50 mm (Standard 0),\n"
    "                            nur mit --print-shop\n"
    "\n"
    "  --keep-going              Warnungen beim Öffnen nicht als Fehler werten\n"
    "  --list-regions            die Regionen mit Code und Namen auflisten\n"
    "  -h, --help                diese Hilfe\n"
    "  -v, --version             die Version\n"
    "\n"
    "Rückgabewert: 0 erledigt, 1 Fehler (nichts oder nicht alles geschrieben),\n"
    "2 falscher Aufruf.\n";

namespace {
const QStringList ValueOptions = {"scheme",         "region",     "import", "year",
                                  "months",         "paper",      "dpi",    "output",
                                  "printer",        "ics",        "copies", "pictures",
                                  "picture-scheme", "print-shop", "bleed",  "binding-margin"};
const QStringList Flags = {"landscape",    "reverse",       "keep-going",
                           "list-regions", "year-overview", "no-trim-marks"};

// "--name" of an option as the user writes it.
std::string Dashed(const QString &name) {
    return (name.size() == 1 ? "-" : "--") + name.toStdString();
}

// Digits only, at most nine: any nine fit an int.
constexpr TIntegerRules OptionNumber{TSignRule::None, "", "", 9};
// A month of --months may stand between blanks.
constexpr TIntegerRules MonthNumber{TSignRule::None, AsciiWhitespace, AsciiWhitespace};

int Number(const char *option, const QString &text, int min, int max) {
    const std::optional<std::int64_t> value = IntegerFromText(text.toStdString(), OptionNumber);
    if (!value || *value < min || *value > max)
        throw EUsageError(std::string(option) + " erwartet eine Zahl von " + std::to_string(min) +
                          " bis " + std::to_string(max) + ", nicht '" + text.toStdString() + "'.");
    return static_cast<int>(*value);
}

void ParseMonths(const QString &text, TExportOptions &options) {
    const std::string months = text.toStdString();
    const std::string::size_type dash = months.find('-');
    const std::optional<std::int64_t> a = IntegerFromText(months.substr(0, dash), MonthNumber);
    const std::optional<std::int64_t> b =
        IntegerFromText(dash == std::string::npos ? months : months.substr(dash + 1), MonthNumber);
    // The whole value is named, not the half that is wrong.
    if (!a || !b || *a < 1 || *a > 12 || *b < 1 || *b > 12)
        throw EUsageError("--months erwartet einen Monat oder einen Bereich A-B von 1 bis 12, "
                          "nicht '" +
                          text.toStdString() + "'.");
    // A range given backwards is turned round, as the print dialog does.
    options.MonthStart = static_cast<int>(std::min(*a, *b));
    options.MonthEnd = static_cast<int>(std::max(*a, *b));
}

QPageSize::PageSizeId PaperId(const QString &text) {
    if (const std::optional<QPageSize::PageSizeId> paper = PaperOfName(text))
        return *paper;
    throw EUsageError("Unbekanntes Papierformat '" + text.toStdString() +
                      "' (zum Beispiel A4, A3, A2, B5, Letter, Legal oder Tabloid).");
}

QString Squeezed(const QString &text) {
    return text.simplified().remove(QLatin1Char(' ')).toCaseFolded();
}

// "Letter / ANSI A" is also "Letter" and "ANSI A"; "Executive (7.5 x 10 in)"
// is also "Executive".
QStringList ShortNames(const QString &name) {
    QString bare = name;
    if (const int bracket = bare.indexOf(QLatin1String(" ("), 0); bracket > 0)
        bare.truncate(bracket);
    return bare.split(QLatin1String(" / "));
}

// The region's code as the list writes it ("de-sn" is "DE-SN").
std::string RegionCode(const QString &text) {
    if (text.isEmpty())
        throw EUsageError("--region braucht einen Wert.");
    const TRegion *region = FindRegion(text.toStdString());
    if (!region)
        throw EUsageError("Die Region '" + text.toStdString() +
                          "' gibt es nicht (--list-regions nennt alle).");
    return region->Code;
}

// QCommandLineParser's own messages are English; the program speaks German.
[[noreturn]] void ExplainParseError(const QCommandLineParser &parser, const QStringList &args) {
    if (!parser.unknownOptionNames().isEmpty())
        throw EUsageError("Unbekannte Angabe '" + Dashed(parser.unknownOptionNames().first()) +
                          "'.");
    for (const QString &name : ValueOptions)
        if (!args.isEmpty() && args.last() == QLatin1String("--") + name)
            throw EUsageError("--" + name.toStdString() + " braucht einen Wert.");
    throw EUsageError(parser.errorText().toStdString());
}

// The year overview, and the frame of a print shop's pages.
void ReadPrintShopFrame(const QCommandLineParser &parser, TExportOptions &options) {
    options.YearOverview = parser.isSet("year-overview");
    if (parser.isSet("bleed"))
        options.PrintShop.BleedMm = Number("--bleed", parser.value("bleed"), 0, int(MaxBleedMm));
    if (parser.isSet("binding-margin"))
        options.PrintShop.BindingMm =
            Number("--binding-margin", parser.value("binding-margin"), 0, int(MaxBindingMm));
    options.PrintShop.TrimMarks = !parser.isSet("no-trim-marks");
}

// What the sheets hold and the page they are laid out on.
void ReadContentAndPage(const QCommandLineParser &parser, TExportOptions &options) {
    const auto value = [&parser](const char *name) {
        return parser.value(QString::fromLatin1(name));
    };
    options.SchemeFile = value("scheme").toStdString();
    if (parser.isSet("region"))
        options.Region = RegionCode(value("region"));
    for (const QString &file : parser.values("import"))
        options.Imports.push_back(file.toStdString());
    if (parser.isSet("pictures") && parser.isSet("picture-scheme"))
        throw EUsageError("Nur eines: --pictures oder --picture-scheme.");
    options.PicturesFolder = value("pictures").toStdString();
    options.PictureScheme = value("picture-scheme").toStdString();
    if (parser.isSet("year"))
        options.Year = Number("--year", value("year"), 1, 9999);
    if (parser.isSet("months"))
        ParseMonths(value("months"), options);
    options.Landscape = parser.isSet("landscape");
    if (parser.isSet("paper"))
        options.Paper = PaperId(value("paper"));
    if (parser.isSet("dpi"))
        options.Dpi = Number("--dpi", value("dpi"), 72, 2400);
    if (parser.isSet("copies"))
        options.Copies = Number("--copies", value("copies"), 1, 100);
    options.Reverse = parser.isSet("reverse");
    options.KeepGoing = parser.isSet("keep-going");
    ReadPrintShopFrame(parser, options);
}

// Exactly one of a file, a printer or an iCalendar file.
void ReadTarget(const QCommandLineParser &parser, TExportOptions &options) {
    const int targets = parser.isSet("output") + parser.isSet("printer") + parser.isSet("ics") +
                        parser.isSet("print-shop");
    if (targets > 1)
        throw EUsageError(
            "Nur ein Ziel: --output, --printer, --ics oder --print-shop, nicht mehrere.");
    if (targets == 0)
        throw EUsageError("Es fehlt das Ziel: --output DATEI, --printer NAME, --ics DATEI oder "
                          "--print-shop DATEI.");
    if (parser.isSet("output")) {
        options.Output = parser.value("output").toStdString();
        if (!SheetFileFormatOf(options.Output, options.Format))
            throw EUsageError("--output braucht eine Datei mit der Endung .pdf, .png oder .svg.");
    } else if (parser.isSet("print-shop")) {
        options.Target = TExportTarget::PrintShop;
        options.Output = parser.value("print-shop").toStdString();
        TSheetFileFormat format = TSheetFileFormat::Png;
        if (!SheetFileFormatOf(options.Output, format) || format != TSheetFileFormat::Pdf)
            throw EUsageError("--print-shop braucht eine Datei mit der Endung .pdf.");
    } else if (parser.isSet("printer")) {
        options.Target = TExportTarget::Printer;
        options.Output = parser.value("printer").toStdString();
    } else {
        options.Target = TExportTarget::Ics;
        options.Output = parser.value("ics").toStdString();
    }
    if ((parser.isSet("copies") || options.Reverse) && options.Target != TExportTarget::Printer)
        throw EUsageError("--copies und --reverse gelten nur mit --printer.");
    if ((parser.isSet("bleed") || parser.isSet("binding-margin") ||
         parser.isSet("no-trim-marks")) &&
        options.Target != TExportTarget::PrintShop)
        throw EUsageError(
            "--bleed, --no-trim-marks und --binding-margin gelten nur mit --print-shop.");
    if (options.Target == TExportTarget::PrintShop && parser.isSet("months"))
        throw EUsageError("--print-shop schreibt immer das ganze Jahr; --months passt nicht dazu.");
}
} // namespace

std::optional<QPageSize::PageSizeId> PaperOfName(const QString &name) {
    const QString wanted = Squeezed(name);
    if (wanted.isEmpty())
        return std::nullopt;
    const auto find = [&wanted](const std::function<QStringList(QPageSize::PageSizeId)> &namesOf)
        -> std::optional<QPageSize::PageSizeId> {
        for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
            const auto paper = static_cast<QPageSize::PageSizeId>(id);
            if (paper == QPageSize::Custom)
                continue;
            for (const QString &candidate : namesOf(paper))
                if (Squeezed(candidate) == wanted)
                    return paper;
        }
        return std::nullopt;
    };
    if (auto paper =
            find([](QPageSize::PageSizeId id) { return QStringList{QPageSize::name(id)}; }))
        return paper;
    if (auto paper = find([](QPageSize::PageSizeId id) { return QStringList{QPageSize::key(id)}; }))
        return paper;
    return find([](QPageSize::PageSizeId id) { return ShortNames(QPageSize::name(id)); });
}

TExportOptions ParseExportOptions(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString &name : ValueOptions)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("wert")));
    for (const QString &name : Flags)
        parser.addOption(QCommandLineOption(name));
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    parser.addOption(QCommandLineOption(QStringList{"v", "version"}));
    if (!parser.parse(QStringList{QStringLiteral("lorvane-export")} + arguments))
        ExplainParseError(parser, arguments);

    TExportOptions options;
    options.Help = parser.isSet("help");
    options.Version = parser.isSet("version");
    options.ListRegions = parser.isSet("list-regions");
    if (options.Help || options.Version)
        return options;
    if (!parser.positionalArguments().isEmpty())
        throw EUsageError("Unerwartete Angabe '" +
                          parser.positionalArguments().first().toStdString() + "'.");
    for (const QString &name : ValueOptions)
        if (name != QLatin1String("import") && parser.values(name).size() > 1)
            throw EUsageError("--" + name.toStdString() + " ist mehrfach angegeben.");
    ReadContentAndPage(parser, options);
    if (!options.ListRegions)
        ReadTarget(parser, options);
    return options;
}
