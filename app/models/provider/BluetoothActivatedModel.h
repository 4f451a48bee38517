#pragma once

#include <QObject>

// Tells its listeners that the host switched Bluetooth on; it keeps nothing.
class BluetoothActivatedModel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    void activated() { emit changed(); }

signals:
    void changed();
};
