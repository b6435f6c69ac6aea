#pragma once
// Reading printed output back with poppler's tools (poppler-utils).
#include <QMap>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

// Standard output of a tool, empty when it cannot run or fails.
inline QString ToolOutput(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool ToolSucceeds(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// pdfinfo's "Key: value" lines.
inline QMap<QString, QString> PdfInfo(const QString &file) {
    QMap<QString, QString> info;
    const QStringList lines = ToolOutput("pdfinfo", {file}).split('\n');
    for (const QString &line : lines) {
        const int colon = line.indexOf(':');
        if (colon > 0)
            info.insert(line.left(colon), line.mid(colon + 1).trimmed());
    }
    return info;
}

// "595 x 842" from pdfinfo's "Page size: 595 x 842 pts (A4)".
inline QString PdfPageSize(const QMap<QString, QString> &info) {
    static const QRegularExpression size("^([0-9.]+) x ([0-9.]+) pts");
    const QRegularExpressionMatch m = size.match(info.value("Page size"));
    if (!m.hasMatch())
        return {};
    return QString("%1 x %2")
        .arg(qRound(m.captured(1).toDouble()))
        .arg(qRound(m.captured(2).toDouble()));
}

// Text of the pages first to last (all when 0).
inline QString PdfText(const QString &file, int first = 0, int last = 0) {
    QStringList arguments;
    if (first > 0)
        arguments << "-f" << QString::number(first) << "-l" << QString::number(last);
    arguments << file << "-";
    return ToolOutput("pdftotext", arguments);
}

struct TPdfWord {
    int Page = 0;
    QString Text;
    QRectF Box; // points, from the page's top-left corner
};

inline std::vector<TPdfWord> PdfWords(const QString &file) {
    std::vector<TPdfWord> words;
    const QString html = ToolOutput("pdftotext", {"-bbox", file, "-"});
    static const QRegularExpression token("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                                          "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    int page = 0;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        TPdfWord word;
        word.Page = page;
        word.Text = m.captured(5);
        word.Box = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
        words.push_back(word);
    }
    return words;
}

// The box of pdfinfo -box's output, to a hundredth of a point.
inline bool SameBox(const QString &output, const QString &box, const std::vector<double> &wanted) {
    const QRegularExpressionMatch m =
        QRegularExpression(box + ": +([-0-9.]+) +([-0-9.]+) +([-0-9.]+) +([-0-9.]+)").match(output);
    for (int i = 0; i < 4; ++i)
        if (!m.hasMatch() ||
            qAbs(m.captured(i + 1).toDouble() - wanted[static_cast<std::size_t>(i)]) > 0.006)
            return false;
    return true;
}

// pdffonts' "emb" column says yes for every font listed.
inline bool AllFontsEmbedded(const QString &output) {
    const QStringList lines = output.split('\n', Qt::SkipEmptyParts);
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(' ', Qt::SkipEmptyParts);
        if (fields.size() < 6 || fields[fields.size() - 5] != "yes")
            return false;
    }
    return lines.size() > 2;
}
