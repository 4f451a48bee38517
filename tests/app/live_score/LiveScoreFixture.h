#pragma once

#include "RunModelsFixture.h"

#include "LocalizationScope.h"
#include "models/provider/SensorsTarget.h"

#include <QDir>
#include <QWidget>

// The run's models with the manual scheduler shared (animations step with it), a window below a text
// catalogue and an input list that is empty or not.
class FakeSensors : public SensorsTarget
{
public:
    bool listed = false;
    QCoro::Task<> deviceUpdated(const QString&, DrumKitTarget*, UserModel*, AssignmentTarget*, NotesTarget*,
        PositionTarget*, ElectronicDrumKitTarget*, VolumeTarget*) override
    {
        co_return;
    }
    void cleared(VolumeTarget*) override { listed = false; }
    bool isEmpty() const override { return !listed; }
    ConnectedSensors connectedSensors() const override { return {}; }
};

class LiveScoreFixture : public RunModelsFixture
{
protected:
    LiveScoreFixture() { Scheduler::setShared(&scheduler); }
    ~LiveScoreFixture() override
    {
        delete window;
        Scheduler::setShared(nullptr);
    }

    QWidget& windowIn(const QString& language = QStringLiteral("en"))
    {
        delete window;
        window = new QWidget;
        new LocalizationScope(window, { language });
        return *window;
    }

    // A hit of the run's song judged at its note's time (the note of 38 at 0.5, 1.5, …; 36 at 0, 1, …).
    void judge(int note, double songTime, double velocity = 100)
    {
        run->checkIfNoteHit(Note { QStringLiteral("Kit"), note, velocity, 0 }, nullptr, false, false, songTime, false);
    }

    void step(int ms) { scheduler.advance(std::chrono::milliseconds(ms)); }

    static void save(QWidget& widget, const QString& name)
    {
        QDir().mkpath(QStringLiteral("artefacts"));
        widget.grab().save(QStringLiteral("artefacts/") + name);
    }

    FakeSensors sensors;
    QWidget* window = nullptr;
};
