// The rows of the months' picture area: its height in a spin box that takes a
// typed number when the typing ends, and the two places as radio buttons.
#include "SettingsPanel.h"

#include "ControlFactory.h"
#include "DesignStep.h"
#include "Hints.h"
#include "LorvaneModel.h"
#include "PictureAreaRules.h"
#include "SettingsChangeLabels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

QWidget *TSettingsPanel::Build(QWidget *parent, const TSettingsRow &row,
                               const TPictureHeightBind &) {
    auto *line = new QWidget(parent);
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    QLabel *caption = NewCaption(line, QString::fromUtf8(row.Caption));
    auto *spin = new QSpinBox(line);
    spin->setObjectName(QString::fromLatin1(row.Name));
    spin->setSuffix(QStringLiteral(" dmm"));
    spin->setSingleStep(10);
    // A number typed digit by digit would pass through heights nobody meant.
    spin->setKeyboardTracking(false);
    SetHint(spin, QString::fromUtf8(row.Hint));
    caption->setBuddy(spin);
    layout->addWidget(caption);
    layout->addWidget(spin);
    layout->addStretch();
    ConnectGuarded(spin, &QSpinBox::valueChanged, this, FUi, [this, &row](int height) {
        const TDesignStep step(FModel, ChangeLabel(row));
        PictureHeightRule(FModel, height);
        ShowAfterChange();
    });
    return line;
}

QWidget *TSettingsPanel::Build(QWidget *parent, const TSettingsRow &row,
                               const TPicturePlaceBind &bind) {
    QRadioButton *button = NewRadioButton(parent, row.Name, QString::fromUtf8(row.Caption),
                                          QString::fromUtf8(row.Hint));
    const TPicturePlace place = bind.Place;
    ConnectGuarded(button, &QRadioButton::toggled, this, FUi, [this, &row, place](bool checked) {
        if (!checked)
            return;
        const TDesignStep step(FModel, ChangeLabel(row));
        PicturePlaceRule(FModel, place);
        ShowAfterChange();
    });
    return button;
}

// The limits follow the margins and bands; the value is the design's.
void TSettingsPanel::ShowPictureHeight(QWidget *line, const TDesign &design) {
    auto *spin = line->findChild<QSpinBox *>();
    const QSignalBlocker quiet(spin);
    const TPictureHeightLimits limits = PictureHeightLimits(FModel);
    spin->setRange(limits.Min, std::max(limits.Max, design.Pictures.Height));
    spin->setValue(design.Pictures.Height);
}
