#pragma once

#include <QObject>

// Small models for the registry's tests: each counts how often it was built.
class EagerProbeModel : public QObject
{
    Q_OBJECT
public:
    EagerProbeModel() { ++built; }
    static inline int built = 0;
};

class LazyProbeModel : public QObject
{
    Q_OBJECT
public:
    explicit LazyProbeModel(EagerProbeModel& dependency) : dependency(dependency) { ++built; }
    EagerProbeModel& dependency;
    static inline int built = 0;
};
