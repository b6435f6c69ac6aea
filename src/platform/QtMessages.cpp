#include "QtMessages.h"

#include <QtGlobal>

namespace {
void Silent(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    // A fatal message still ends the program, with its reason.
    if (type == QtFatalMsg)
        qt_message_output(type, context, message);
}
} // namespace

void KeepQtQuiet() {
    if (qEnvironmentVariableIsEmpty("LORVANE_QT_MESSAGES"))
        qInstallMessageHandler(Silent);
}
