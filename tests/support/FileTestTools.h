#pragma once
// Small helpers of the file tests: text between Qt and the standard library,
// and a file's bytes as they are on disk.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

inline std::string Std(const QString &text) {
    return text.toStdString();
}

inline std::vector<std::string> StdLines(const QStringList &lines) {
    std::vector<std::string> out;
    for (const QString &line : lines)
        out.push_back(Std(line));
    return out;
}

// Empty when the file cannot be read.
inline QByteArray FileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool PutBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}
