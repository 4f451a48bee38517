#pragma once

#include <QObject>
#include <QByteArray>
#include <QCoroTask>
#include <array>

// The sensor firmware update: the devices' information, the session check that starts a transfer and its
// end. The engine's progress reports only make it notify (`changed()`).
class FirmwareTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Device kind, id, application, boot and soft-device versions, charging flag, battery, device count,
    // index, order.
    virtual QCoro::Task<> onDeviceInformation(const std::array<qint64, 10>& values) = 0;
    // The sensor system's verification data, decoded from Base64.
    virtual QCoro::Task<> onSessionValidation(const QByteArray& data) = 0;
    // The transfer ended with the engine's result code.
    virtual void fotaResult(int resultCode) = 0;

signals:
    void changed();
};
