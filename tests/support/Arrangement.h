#pragma once
// A window's controls against their design: each control (found by its object
// name) is at least as large as designed, and the design's order holds
// between every two of them: side by side in one row (their heights overlap)
// they stay side by side in that order and in one row; one above the other
// (no overlap in height) they stay one above the other. Design rectangles are
// in the window's client coordinates; a size of 0 sets no minimum.
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

struct TDesignedControl {
    QString Name;
    QRect Design;
};

inline QStringList ArrangementProblems(const QWidget *window,
                                       const std::vector<TDesignedControl> &controls) {
    QStringList problems;
    std::vector<QRect> shown;
    for (const TDesignedControl &control : controls) {
        const auto *widget = window->findChild<const QWidget *>(control.Name);
        if (!widget) {
            problems << control.Name + QStringLiteral(" is missing");
            shown.emplace_back();
            continue;
        }
        const QRect actual(widget->mapTo(window, QPoint(0, 0)), widget->size());
        shown.push_back(actual);
        if (actual.width() < control.Design.width() || actual.height() < control.Design.height())
            problems << control.Name + QStringLiteral(" is smaller than designed");
    }
    const auto rowsOverlap = [](const QRect &a, const QRect &b) {
        return a.top() <= b.bottom() && b.top() <= a.bottom();
    };
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = 0; j < controls.size(); ++j) {
            const QRect &a = controls[i].Design, &b = controls[j].Design;
            const QRect &x = shown[i], &y = shown[j];
            const QString pair = controls[i].Name + QLatin1Char('/') + controls[j].Name;
            if (rowsOverlap(a, b) && a.right() < b.left() &&
                !(rowsOverlap(x, y) && x.right() < y.left()))
                problems << pair + QStringLiteral(": no longer side by side");
            if (a.bottom() < b.top() && !(x.bottom() < y.top()))
                problems << pair + QStringLiteral(": no longer one above the other");
        }
    return problems;
}
