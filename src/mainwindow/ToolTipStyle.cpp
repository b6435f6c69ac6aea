#include "ToolTipStyle.h"

#include <QApplication>

int TToolTipStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                             QStyleHintReturn *returnData) const {
    if (hint == SH_ToolTip_WakeUpDelay)
        return ToolTipDelay;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void TToolTipStyle::Install() {
    if (qobject_cast<TToolTipStyle *>(QApplication::style()))
        return;
    QApplication::setStyle(new TToolTipStyle(QApplication::style()->name()));
}
