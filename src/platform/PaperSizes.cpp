#include "PaperSizes.h"

#include "QtText.h"

#include <QSizeF>

const std::vector<QPageSize::PageSizeId> &BuiltInPdfPapers() {
    static const std::vector<QPageSize::PageSizeId> papers = {QPageSize::A4,     QPageSize::A3,
                                                              QPageSize::A5,     QPageSize::B5,
                                                              QPageSize::Letter, QPageSize::Legal};
    return papers;
}

std::optional<QPageSize::PageSizeId> PaperOfKey(const std::string &key) {
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto paper = static_cast<QPageSize::PageSizeId>(id);
        if (paper != QPageSize::Custom && FromQString(QPageSize::key(paper)) == key)
            return paper;
    }
    return std::nullopt;
}

std::string PaperKey(QPageSize::PageSizeId id) {
    return FromQString(QPageSize::key(id));
}

QString PaperText(QPageSize::PageSizeId id) {
    const QPageSize paper(id);
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    return paper.name() + QStringLiteral(" (") + QString::number(qRound(mm.width())) +
           QStringLiteral(" × ") + QString::number(qRound(mm.height())) + QStringLiteral(" mm)");
}
