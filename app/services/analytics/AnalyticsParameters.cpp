/*
 * Keeps name and value pairs in a list in the order of first insertion, each name held once and
 * compared with case.
 */
#include "AnalyticsParameters.h"

// Goes through add(), so a repeated name ends up as one entry: a = 1, b = 2, a = 3 gives a = 3, b
// = 2.
AnalyticsParameters::AnalyticsParameters(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
        add(entry.first, entry.second);
}

AnalyticsParameters& AnalyticsParameters::add(const QString& name, const QVariant& value)
{
    for (Entry& entry : list)
        if (entry.first == name)
        {
            entry.second = value;
            return *this;
        }
    list.append({ name, value });
    return *this;
}

QStringList AnalyticsParameters::names() const
{
    QStringList result;
    for (const Entry& entry : list)
        result << entry.first;
    return result;
}

bool AnalyticsParameters::contains(const QString& name) const { return names().contains(name); }

// A stored invalid value looks the same here as a missing name; contains() tells the two apart.
QVariant AnalyticsParameters::value(const QString& name) const
{
    for (const Entry& entry : list)
        if (entry.first == name)
            return entry.second;
    return {};
}
