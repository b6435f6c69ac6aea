#pragma once
// UTF-8 below the widgets, QString in them.
#include <QString>
#include <string>

inline QString ToQString(const std::string &text) {
    return QString::fromStdString(text);
}
inline std::string FromQString(const QString &text) {
    return text.toStdString();
}
