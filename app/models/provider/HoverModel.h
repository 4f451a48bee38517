#pragma once

#include "HoverTarget.h"
#include "utils/Scheduler.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <memory>
#include <optional>

class Clock;

// The hover state per key (a first-generation sensor's address, or a second-generation stick's index as
// text). A reported state is committed when it is still the pending one 150 ms after it was reported.
//
// Orientation samples report hover continuously, so rather than one timer per report the model keeps the
// reports' deadlines in arrival order and runs one timer for the earliest; each deadline is judged on its own,
// exactly as if every report had its own delay.
class HoverModel : public HoverTarget
{
    Q_OBJECT
public:
    static constexpr qint64 commitAfterMs = 150;

    HoverModel(Clock& clock, Scheduler& scheduler = Scheduler::shared());
    ~HoverModel() override;

    // The process's clock and scheduler.
    static std::unique_ptr<HoverModel> create();

    void handleHoverStateChanged(const QString& key, int state) override;
    // Drops every committed state whose key is not among the listed device ids, then notifies.
    void updateDevices(const QStringList& ids);

    std::optional<int> committedState(const QString& key) const;
    const std::map<QString, int>& committed() const { return committedStates; }
    const std::map<QString, int>& pending() const { return pendingStates; }

private:
    struct Report
    {
        qint64 due;
        QString key;
        int state;
    };

    void armTimer();
    void commitDueReports();

    Clock& clock;
    Scheduler& scheduler;
    std::map<QString, int> committedStates;
    std::map<QString, int> pendingStates;
    std::deque<Report> reports;
    Scheduler::Id timer = 0;
};
