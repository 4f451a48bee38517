#pragma once

#include <QObject>

// The preset matched to the connected electronic kit. The sensors model is its only writer.
class ElectronicDrumKitTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool hasMatchedKit() const = 0;

signals:
    void changed();
};
