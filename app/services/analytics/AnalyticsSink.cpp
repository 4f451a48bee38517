#include "AnalyticsSink.h"

#include "JsonLinesFile.h"

#include <QDateTime>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

std::unique_ptr<AnalyticsSink>& processSink()
{
    static std::unique_ptr<AnalyticsSink> sink;
    return sink;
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

void LocalAnalyticsSink::logEvent(const QString& name, const QVariantMap& parameters)
{
    JsonLinesFile::append(filePath,
        QJsonObject { { "event", name }, { "parameters", QJsonObject::fromVariantMap(parameters) },
            { "time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) } });
}
