#pragma once
// lorvane-export as a user runs it; the test's CMake names the program in
// LORVANE_EXPORT.
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs lorvane-export; its error output on failure, empty on success.
inline QString RunExporter(const QStringList &arguments) {
    QProcess exporter;
    exporter.start(LORVANE_EXPORT, arguments);
    if (!exporter.waitForFinished(120000))
        return "lorvane-export did not finish";
    if (exporter.exitStatus() != QProcess::NormalExit || exporter.exitCode() != 0)
        return "lorvane-export: " + QString::fromUtf8(exporter.readAllStandardError());
    return {};
}
