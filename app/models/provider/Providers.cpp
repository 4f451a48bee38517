/*
 * Keeps the models in a vector of rows and searches it by type, either the row's own or an
 * interface it is offered under. Adding refuses a type already on offer, so a lookup has one
 * possible answer; reading turns a waiting factory into the row's model. One static pointer holds
 * the registry that shared() hands out.
 */
#include "Providers.h"

#include <QStringList>

#include <algorithm>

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

bool Providers::Row::offers(std::type_index wanted) const
{
    return type == wanted || std::find(interfaces.begin(), interfaces.end(), wanted) != interfaces.end();
}

// Both checks run before the push, so a refused row leaves the registry as it was.
void Providers::addRow(std::type_index type, const QString& name, std::function<std::unique_ptr<QObject>()> factory,
    std::unique_ptr<QObject> model, std::vector<std::type_index> interfaces)
{
    if (findRow(type) != nullptr)
        throw std::logic_error(("Providers: a second row for " + name).toStdString());
    for (const std::type_index& interface : interfaces)
        if (findRow(interface) != nullptr)
            throw std::logic_error(("Providers: an interface of " + name + " is offered by another row").toStdString());
    rows.push_back(Row { type, name, std::move(factory), std::move(model), std::move(interfaces) });
}

// The factory must not add rows: growing the vector would leave `row` dangling. If it throws, the
// row keeps its factory and the next read tries again.
QObject& Providers::readRow(std::type_index type, const char* name)
{
    for (Row& row : rows)
    {
        if (!row.offers(type))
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
        if (row.offers(type))
            return &row;
    return nullptr;
}
