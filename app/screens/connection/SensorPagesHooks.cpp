#include "SensorPagesHooks.h"

#include "ConnectionPageFactory.h"
#include "Korvanta2ConfigScreen.h"
#include "SensorConfigScreen.h"
#include "widgets/connection/NoteAnimationWidget.h"

void SensorPagesHooks::install()
{
    ConnectionPageFactory::install(ConnectionPageFactory::Page::korvanta2Config,
        [](const QString&) -> QWidget* { return new Korvanta2ConfigScreen(nullptr); });
    ConnectionPageFactory::install(ConnectionPageFactory::Page::sensorConfig,
        [](const QString& sensorId) -> QWidget* { return new SensorConfigScreen(sensorId); });
    SensorConfigScreen::hitIndicator() = [](const QString& sensorId) -> QWidget* { return new NoteAnimationWidget(sensorId); };
}
