#pragma once

#include <QObject>
#include <QCoroTask>

// The second-generation sensors' stored pad zones.
class AssignmentTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Reads the stored zones, waits 1 s and sends each to the engine, 50 ms apart.
    virtual QCoro::Task<> loadAssignment() = 0;

signals:
    void changed();
};
