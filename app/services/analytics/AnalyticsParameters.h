#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <utility>

// The parameters of one analytics event in the order the sender gave them (the event log keeps that order).
class AnalyticsParameters
{
public:
    using Entry = std::pair<QString, QVariant>;

    AnalyticsParameters() = default;
    AnalyticsParameters(std::initializer_list<Entry> entries);

    // A name given again keeps its place and takes the new value.
    AnalyticsParameters& add(const QString& name, const QVariant& value);

    const QList<Entry>& entries() const { return list; }
    QStringList names() const;
    bool contains(const QString& name) const;
    // An invalid QVariant when the name is not given.
    QVariant value(const QString& name) const;
    bool isEmpty() const { return list.isEmpty(); }

    bool operator==(const AnalyticsParameters& other) const { return list == other.list; }

private:
    QList<Entry> list;
};
