#pragma once

#include "models/enums/AssignmentStepType.h"
#include "utils/Scheduler.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

// One drum of the hit test's top-down kit, at its place and size in the scene: its picture in a circle with a
// soft shadow, the green target over it while it is the drum under test. It swells a little on each hit of
// its own note while that note is the target (up in at most 25 ms, back in at most 100 ms).
class TopDownDrumItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int upMs = 25;
    static constexpr int downMs = 100;
    static constexpr int tickMs = 5;

    // `targetNote` reads the stick model's target note at each hit.
    TopDownDrumItem(AssignmentStepType step, std::function<int()> targetNote, QWidget* parent = nullptr);
    ~TopDownDrumItem() override;

    AssignmentStepType step() const { return drum; }
    void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted; }
    double scale() const { return currentScale; }

    // A hit (velocity 0 to 127, none for an on-screen one).
    void hit(int note, std::optional<double> velocity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();
    // The drum at rest: shadow, picture in its circle and, while under test, the target.
    void paintAtRest(QPainter& painter) const;
    const QPixmap& restingLook();

    AssignmentStepType drum;
    std::function<int()> targetNote;
    QPixmap picture;
    // The resting look drawn once at the display's scale: the scene repaints with every stick motion, and
    // only a swell needs it drawn anew.
    QPixmap resting;
    bool highlighted = false;
    double currentScale = 1;
    double peak = 1;
    bool rising = false;
    Scheduler::Id timer = 0;
};
