#include "ConnectionPageFactory.h"

#include "models/provider/SensorsModel.h"
#include "models/provider/SharedModels.h"
#include "widgets/TitledPlaceholderPage.h"

#include <map>

namespace {

std::map<ConnectionPageFactory::Page, ConnectionPageFactory::Factory>& factories()
{
    static std::map<ConnectionPageFactory::Page, ConnectionPageFactory::Factory> installed;
    return installed;
}

// An unknown id, or a missing sensors model, puts the id itself in the title.
QWidget* standIn(ConnectionPageFactory::Page page, const QString& sensorId)
{
    if (page == ConnectionPageFactory::Page::korvanta2Config)
    {
        // Holds the hub's place inside the device list.
        auto* place = new QWidget;
        place->setObjectName(QStringLiteral("korvanta2ConfigPlaceholder"));
        return place;
    }
    const SensorsModel* sensors = SharedModels::find<SensorsModel>();
    const Sensor* sensor = sensors != nullptr ? sensors->getSensor(sensorId) : nullptr;
    return new TitledPlaceholderPage(QStringLiteral("sensorConfigPlaceholder"), sensor != nullptr ? sensor->displayName : sensorId);
}

} // namespace

void ConnectionPageFactory::install(Page page, Factory factory)
{
    // Empty factories are never stored: create calls whatever it finds, and calling an empty
    // std::function throws std::bad_function_call.
    if (factory)
        factories()[page] = std::move(factory);
    else
        factories().erase(page);
}

QWidget* ConnectionPageFactory::create(Page page, const QString& sensorId)
{
    if (const auto found = factories().find(page); found != factories().end())
        return found->second(sensorId);
    return standIn(page, sensorId);
}
