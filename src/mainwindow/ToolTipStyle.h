#pragma once
// The application's style with a short tooltip delay, so that moving the mouse
// over the settings shows their tips almost at once.
#include <QProxyStyle>

class TToolTipStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int ToolTipDelay = 200; // ms

    explicit TToolTipStyle(const QString &baseStyleKey) : QProxyStyle(baseStyleKey) {}

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

    // Installs the style on the application once; later calls keep it.
    static void Install();
};
