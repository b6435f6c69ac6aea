#include "WindowPlacement.h"

#include <QSettings>
#include <QWidget>

namespace {
const QString GeometryKey = QStringLiteral("MainWindow/Geometry");
}

QRect FirstNormalGeometry(const QRect &available) {
    QRect normal(QPoint(0, 0), available.size() * 0.9);
    normal.moveCenter(available.center());
    return normal;
}

bool RestoreWindowPlacement(QWidget &window, const QSettings &settings, const QRect &available) {
    // Qt's own record also holds the screen and brings a window from a screen
    // that is gone, or larger than this one, back onto the free area.
    const QByteArray saved = settings.value(GeometryKey).toByteArray();
    if (saved.isEmpty() || !window.restoreGeometry(saved)) {
        window.setGeometry(FirstNormalGeometry(available));
        return true;
    }
    return window.windowState().testFlag(Qt::WindowMaximized);
}

void SaveWindowPlacement(const QWidget &window, QSettings &settings) {
    settings.setValue(GeometryKey, window.saveGeometry());
}
