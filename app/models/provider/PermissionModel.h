#pragma once

#include <QObject>

#include <optional>

// The host's answer to the Bluetooth permission request; none until it answers.
class PermissionModel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void isPermissionGranted(bool answer)
    {
        granted = answer;
        emit changed();
    }
    std::optional<bool> granted;

signals:
    void changed();
};
