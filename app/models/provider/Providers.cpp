#include "Providers.h"

#include <QStringList>

namespace {

std::unique_ptr<Providers>& installed()
{
    static std::unique_ptr<Providers> registry;
    return registry;
}

} // namespace

QStringList Providers::names() const
{
    QStringList list;
    for (const Row& row : rows)
        list << row.name;
    return list;
}

Providers& Providers::shared()
{
    if (!installed())
        throw std::logic_error("Providers::shared: the shared models are not set up yet");
    return *installed();
}

bool Providers::isInstalled() { return installed() != nullptr; }

void Providers::install(std::unique_ptr<Providers> providers) { installed() = std::move(providers); }

void Providers::addRow(std::type_index type, const QString& name, std::function<std::unique_ptr<QObject>()> factory,
    std::unique_ptr<QObject> model)
{
    if (findRow(type) != nullptr)
        throw std::logic_error(("Providers: a second row for " + name).toStdString());
    rows.push_back(Row { type, name, std::move(factory), std::move(model) });
}

QObject& Providers::readRow(std::type_index type, const char* name)
{
    for (Row& row : rows)
    {
        if (row.type != type)
            continue;
        if (!row.model)
        {
            // A factory may read other rows (SensorsModel reads AudioModel); only this row is touched here.
            row.model = row.factory();
            row.factory = nullptr;
        }
        return *row.model;
    }
    throw std::logic_error(std::string("Providers: no row offers ") + name);
}

const Providers::Row* Providers::findRow(std::type_index type) const
{
    for (const Row& row : rows)
        if (row.type == type)
            return &row;
    return nullptr;
}
