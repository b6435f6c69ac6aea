#include "WindowPlacement.h"

#include <QSettings>
#include <QWidget>

namespace {
const QString GeometryKey = QStringLiteral("MainWindow/Geometry");
// Room for a window manager's title bar and borders.
constexpr QMargins FrameAllowance(8, 32, 8, 8);
} // namespace

QRect FirstNormalGeometry(const QRect &available) {
    QRect normal(QPoint(0, 0), available.size() * 0.9);
    normal.moveCenter(available.center());
    return normal;
}

QRect FittedGeometry(QRect wanted, const QRect &available) {
    const QRect room = available.marginsRemoved(FrameAllowance);
    wanted.setSize(wanted.size().boundedTo(room.size()));
    if (wanted.right() > room.right())
        wanted.moveRight(room.right());
    if (wanted.bottom() > room.bottom())
        wanted.moveBottom(room.bottom());
    if (wanted.left() < room.left())
        wanted.moveLeft(room.left());
    if (wanted.top() < room.top())
        wanted.moveTop(room.top());
    return wanted;
}

bool RestoreWindowPlacement(QWidget &window, const QSettings &settings, const QRect &available) {
    const QByteArray saved = settings.value(GeometryKey).toByteArray();
    if (saved.isEmpty() || !window.restoreGeometry(saved)) {
        window.setGeometry(FirstNormalGeometry(available));
        return true;
    }
    // Qt's record holds the normal geometry and whether the window was
    // maximised; the caller maximises it again, over the fitted normal size.
    const bool maximised = window.windowState().testFlag(Qt::WindowMaximized);
    window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
    window.setGeometry(FittedGeometry(window.geometry(), available));
    return maximised;
}

void SaveWindowPlacement(const QWidget &window, QSettings &settings) {
    settings.setValue(GeometryKey, window.saveGeometry());
}
