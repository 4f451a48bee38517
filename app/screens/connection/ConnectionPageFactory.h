#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// The sensor pages other areas build, opened from the device list: the second-generation settings hub
// (shown in the list's place) and one sensor's page. Until an area installs its page, a labelled stand-in
// shows.
class ConnectionPageFactory
{
public:
    enum class Page
    {
        korvanta2Config,
        sensorConfig,
    };
    // Given the sensor's id (empty for the hub).
    using Factory = std::function<QWidget*(const QString& sensorId)>;

    // An empty factory restores the stand-in.
    static void install(Page page, Factory factory);
    static QWidget* create(Page page, const QString& sensorId = {});
};
