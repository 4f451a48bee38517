#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>

#include <vector>

// The groups of analytics helpers, each a class of its own.
enum class AnalyticsGroup
{
    account,
    courses,
    freePlay,
    onboarding,
    retention,
};

// One event the application sends: the helper that sends it, the event's name and its parameter names in
// the order they are sent (a helper may leave one out when it has no value for it).
struct AnalyticsEventSpec
{
    AnalyticsGroup group = AnalyticsGroup::account;
    const char* helper = "";
    const char* name = "";
    std::vector<const char*> keys;

    QStringList keyNames() const;
};

// Every event of the application, one table shared by the helpers (which take their names and keys from
// it) and by whoever needs the whole list.
namespace AnalyticsCatalogue {

const std::vector<AnalyticsEventSpec>& events();
// The event the helper of that name sends; an unknown name is a programming error and stops the program.
const AnalyticsEventSpec& byHelper(const char* helper);
// Sends the helper's event through the controller with one value per key, in the table's order.
void send(const char* helper, std::initializer_list<QVariant> values = {});

} // namespace AnalyticsCatalogue
