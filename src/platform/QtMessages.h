#pragma once
// Qt's own notes on the terminal ("QPainter::begin(): Returned false",
// "QStandardPaths: XDG_RUNTIME_DIR not set ...") are English and meant for
// developers; the program says what went wrong in its own messages. They are
// shown only when LORVANE_QT_MESSAGES is set.
void KeepQtQuiet();
