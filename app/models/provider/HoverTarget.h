#pragma once

#include <QObject>
#include <QString>

// Which kit pad each stick hovers over, committed once a report stays the same for 150 ms.
class HoverTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // A device's (or stick's) reported hover state; the engine's middle value is not used.
    virtual void handleHoverStateChanged(const QString& key, int state) = 0;

signals:
    void changed();
};
