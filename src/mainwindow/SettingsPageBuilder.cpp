// A settings page from its table: the panels one below the other, and in each
// panel its lines of controls, the numeric fields' grid and the grids of
// aligned lines, as the rows place them.
#include "SettingsPanel.h"

#include "ControlFactory.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <type_traits>

struct TSettingsPanel::TPageCursor {
    QVBoxLayout *Column = nullptr; // the page's panels
    QFrame *Panel = nullptr;
    QVBoxLayout *PanelColumn = nullptr;
    QHBoxLayout *Line = nullptr;
    std::vector<QWidget *> RightEnd;
    QGridLayout *Numbers = nullptr;
    QGridLayout *Cells = nullptr;
    int CellLine = -1;
    int CellColumns = 0;

    void CloseLine() {
        if (!Line)
            return;
        Line->addStretch();
        for (QWidget *control : RightEnd)
            Line->addWidget(control);
        RightEnd.clear();
        Line = nullptr;
    }
    void CloseCells() {
        if (Cells)
            Cells->setColumnStretch(CellColumns, 1);
        Cells = nullptr;
        CellLine = -1;
        CellColumns = 0;
    }
    void CloseAll() {
        CloseLine();
        CloseCells();
        Numbers = nullptr;
    }
    QGridLayout *NumberGrid() {
        CloseLine();
        CloseCells();
        if (!Numbers) {
            Numbers = new QGridLayout;
            Numbers->setColumnStretch(5, 1);
            PanelColumn->addLayout(Numbers);
        }
        return Numbers;
    }
    void Put(QWidget *control, TPlace place, int column) {
        if (place == TPlace::Cell) {
            CloseLine();
            Numbers = nullptr;
            if (!Cells) {
                Cells = new QGridLayout;
                PanelColumn->addLayout(Cells);
            }
            CellLine += column == 0 ? 1 : 0;
            Cells->addWidget(control, std::max(CellLine, 0), column);
            CellColumns = std::max(CellColumns, column + 1);
        } else if (place == TPlace::Line || !Line) {
            CloseAll();
            Line = new QHBoxLayout;
            PanelColumn->addLayout(Line);
            Line->addWidget(control);
        } else if (place == TPlace::Beside) {
            Line->addWidget(control);
        } else {
            RightEnd.push_back(control);
        }
    }
};

QWidget *TSettingsPanel::BuildPage(const char *name, const TPageRows &rows) {
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    TPageCursor cursor;
    cursor.Column = new QVBoxLayout(ScrollingPageContent(page));
    for (const TSettingsRow &row : rows)
        BuildRow(cursor, row);
    cursor.CloseAll();
    cursor.Column->addStretch();
    return page;
}

void TSettingsPanel::BuildRow(TPageCursor &cursor, const TSettingsRow &row) {
    if (const auto *panel = std::get_if<TPanelBind>(&row.Bind)) {
        cursor.CloseAll();
        cursor.Panel = static_cast<QFrame *>(Build(cursor.Column->parentWidget(), row, *panel));
        cursor.PanelColumn = new QVBoxLayout(cursor.Panel);
        cursor.Column->addWidget(cursor.Panel);
        return;
    }
    if (const auto *numeric = std::get_if<TNumericBind>(&row.Bind)) {
        BuildNumeric(cursor.NumberGrid(), cursor.Panel, row, *numeric);
        return;
    }
    QWidget *control = std::visit(
        [&](const auto &bind) -> QWidget * {
            using TBind = std::decay_t<decltype(bind)>;
            if constexpr (std::is_same_v<TBind, TPanelBind> || std::is_same_v<TBind, TNumericBind>)
                return nullptr; // handled above
            else
                return Build(cursor.Panel, row, bind);
        },
        row.Bind);
    cursor.Put(control, row.Place, row.Column);
    FControls.push_back({&row, control});
}

void TSettingsPanel::TightenPages() {
    for (int i = 0; i < FPages->count(); ++i) {
        QWidget *page = FPages->widget(i);
        for (QLayout *layout : page->findChildren<QLayout *>()) {
            layout->setSpacing(2);
            QWidget *owner = layout->parentWidget();
            if (owner && owner != page && owner->layout() == layout)
                layout->setContentsMargins(4, 2, 4, 2);
        }
    }
}
