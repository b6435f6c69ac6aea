#pragma once
// The main window's size and place between runs, kept in the user's settings.
// The first run starts maximised over a normal size that leaves room for the
// window's frame on the screen's free area, so that un-maximising never puts
// the window's bottom under the panel or off the screen.
#include <QRect>

class QSettings;
class QWidget;

// The normal geometry (without frame) of a window that has never been placed:
// centred on available, at most nine tenths of it.
QRect FirstNormalGeometry(const QRect &available);
// wanted made small enough and moved so far that it and a window manager's
// frame around it lie in available (a screen smaller than the last run's).
QRect FittedGeometry(QRect wanted, const QRect &available);

// Sets the window's normal size and place from settings, fitted, or FirstNormalGeometry;
// true when it was maximised (the caller shows it so, as on the first run).
bool RestoreWindowPlacement(QWidget &window, const QSettings &settings, const QRect &available);
void SaveWindowPlacement(const QWidget &window, QSettings &settings);
