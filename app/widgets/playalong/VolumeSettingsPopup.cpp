/*
 * Stacks the title bar over the mixer strips and passes the mixer on to them; the close button
 * hands this popup to closeSheetOf(), which pops the navigator found from it.
 */
#include "VolumeSettingsPopup.h"

#include "SheetTopBar.h"
#include "VolumeSettingsWidget.h"
#include "utils/AppLocalization.h"

#include <QVBoxLayout>

VolumeSettingsPopup::VolumeSettingsPopup(VolumeModel* mixer, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("volumeSettingsPopup"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 16);
    column->setSpacing(8);
    column->addWidget(new SheetTopBar(AppLocalization::instance().volumeTitle(), QStringLiteral("volume"),
        [this] { SheetTopBar::closeSheetOf(this); }));
    strips = new VolumeSettingsWidget(false, mixer);
    column->addWidget(strips);
}
