/*
 * Wraps the mixer widget in a page scaffold and keeps the title in the current language through a
 * refresh callback. The screen holds no volumes itself; the widget works on the VolumeModel handed
 * in, which has to outlive the page.
 */
#include "VolumeSettingsScreen.h"

#include "models/provider/SharedModels.h"
#include "models/provider/VolumeModel.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/PageScaffold.h"
#include "widgets/playalong/VolumeSettingsWidget.h"

#include <QVBoxLayout>

VolumeSettingsScreen::VolumeSettingsScreen(VolumeModel& mixer, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("volumeSettingsScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    mixerView = new VolumeSettingsWidget(false, &mixer, body);
    column->addWidget(mixerView);
    column->addStretch(1);
    page = new PageScaffold({ .title = QString(), .backgroundColor = QColor(0xFFEFEFEF), .child = body }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    LocalizationRefresh::install(this, [this] { page->setTitle(localizations().volumeSettingsTitle()); });
}

VolumeSettingsScreen* VolumeSettingsScreen::build(QWidget* parent)
{
    // The mixer is shared under its VolumeTarget interface, so it is cast back; a missing or
    // different target gives null and no page.
    auto* mixer = qobject_cast<VolumeModel*>(SharedModels::find<VolumeTarget>());
    return mixer != nullptr ? new VolumeSettingsScreen(*mixer, parent) : nullptr;
}
