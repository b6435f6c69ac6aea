#include "PrintTarget.h"

#include "PaperSizes.h"
#include "PrinterPort.h"
#include "QtText.h"

QString PrintTargetText(const TPrinterPort &printer, TOrientation orientation) {
    const std::string key = printer.Paper();
    const std::optional<QPageSize::PageSizeId> paper = PaperOfKey(key);
    QString paperText = paper ? PaperText(*paper) : ToQString(key);
    if (paperText.isEmpty())
        paperText = QStringLiteral("unbekannt");
    const QString name =
        printer.PrinterAvailable() ? ToQString(printer.PrinterName()) : QStringLiteral("keiner");
    return QStringLiteral("Drucker: %1\nPapier: %2, %3")
        .arg(name, paperText,
             orientation == TOrientation::Portrait ? QStringLiteral("Hochformat")
                                                   : QStringLiteral("Querformat"));
}
