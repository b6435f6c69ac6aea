#include "TypedTextRule.h"

#include "Cp1252.h"

#include <QList>

#include <algorithm>

namespace {
bool IsRefused(char32_t c, bool refuseBar) {
    if (c == U'|')
        return refuseBar;
    return c == U'\r' || c == U'\n' || CodePointToCp1252(c) < 0;
}

QString Reason(char32_t c) {
    if (c == U'|')
        return QStringLiteral("Das Zeichen „|“ ist hier nicht erlaubt: Es trennt in den Dateien "
                              "des Programms die Felder.");
    if (c == U'\r' || c == U'\n')
        return QStringLiteral("Ein Zeilenumbruch ist hier nicht erlaubt.");
    return QStringLiteral("Das Zeichen „") + QString::fromUcs4(&c, 1) +
           QStringLiteral("“ kann nicht gespeichert werden: Die Dateien des Programms verwenden "
                          "den Zeichensatz Windows-1252, der es nicht enthält.");
}
} // namespace

QString TypedTextRefusal(const QString &typed, const QString &before, bool refuseBar) {
    const QList<uint> now = typed.toUcs4();
    const QList<uint> was = before.toUcs4();
    for (const uint c : now) {
        if (!IsRefused(c, refuseBar))
            continue;
        if (std::count(now.begin(), now.end(), c) > std::count(was.begin(), was.end(), c))
            return Reason(c);
    }
    return {};
}
