#include "AnalyticsSink.h"

#include "JsonLinesFile.h"

#include <QDateTime>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

namespace {

std::unique_ptr<AnalyticsSink>& processSink()
{
    static std::unique_ptr<AnalyticsSink> sink;
    return sink;
}

nlohmann::ordered_json toJson(const QVariant& value)
{
    switch (value.typeId())
    {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return nullptr;
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return value.toLongLong();
    case QMetaType::Float:
    case QMetaType::Double: return value.toDouble();
    default: return value.toString().toStdString();
    }
}

} // namespace

AnalyticsSink& AnalyticsSink::shared()
{
    if (!processSink())
        processSink() = std::make_unique<LocalAnalyticsSink>();
    return *processSink();
}

void AnalyticsSink::install(std::unique_ptr<AnalyticsSink> sink) { processSink() = std::move(sink); }

LocalAnalyticsSink::LocalAnalyticsSink(QString path) : filePath(std::move(path)) {}

QString LocalAnalyticsSink::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/analytics/events.jsonl";
}

void LocalAnalyticsSink::logEvent(const QString& name, const AnalyticsParameters& parameters)
{
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [parameter, value] : parameters.entries())
        values[parameter.toStdString()] = toJson(value);
    const nlohmann::ordered_json line { { "event", name.toStdString() }, { "parameters", std::move(values) },
        { "time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString() } };
    const auto text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    JsonLinesFile::appendLine(filePath, QByteArray::fromStdString(text));
}
