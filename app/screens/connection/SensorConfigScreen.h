#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QString>
#include <QWidget>

class PageScaffold;
class ProfileWidget;
class QLabel;
class QLineEdit;
class QStackedWidget;
class SensorsModel;
struct Sensor;

// The page of one listed sensor (first generation): its hit indicator, its name (editable, 20 characters at
// most), its battery level, address and versions. A rename shows everywhere at once; closing the page after a
// rename, or after the sensor has gone, logs "sensor_renamed". A sensor that disappears leaves "Sensor
// disconnected" under the name it had when the page opened.
class SensorConfigScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    static constexpr int maxNameLength = 20;

    // The model is the shared one when none is given.
    explicit SensorConfigScreen(QString sensorId, SensorsModel* model = nullptr, QWidget* parent = nullptr);
    ~SensorConfigScreen() override;

    // The name as typed or pasted, without line breaks and cut at 20 characters.
    static QString cleanName(const QString& text);

    QLineEdit* nameField() const { return field; }
    PageScaffold* scaffold() const { return page; }
    bool showsDisconnected() const;
    QLabel* batteryText() const { return battery; }
    QLabel* infoValue(int row) const { return infoValues[row]; }

private:
    // The line edit's own inner margins and the cursor's room beside the text.
    static constexpr int nameFieldPadding = 8;

    void rename();
    void fitNameField();
    void refresh();
    const Sensor* currentSensor() const;
    QWidget* buildList();
    static QWidget* sensorInfoRow(QLabel*& title, QLabel*& value, QWidget* parent);

    QString sensorId;
    SensorsModel* model = nullptr;
    QString openingName;
    PageScaffold* page = nullptr;
    QStackedWidget* body = nullptr;
    QLabel* disconnected = nullptr;
    QLineEdit* field = nullptr;
    ProfileWidget* nameRow = nullptr;
    ProfileWidget* batteryRow = nullptr;
    QLabel* battery = nullptr;
    QLabel* infoTitle = nullptr;
    QLabel* infoTitles[3] {};
    QLabel* infoValues[3] {};
};
