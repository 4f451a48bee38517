#pragma once

#include "HitTestStickLayer.h"
#include "models/enums/AssignmentStepType.h"

#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class ConfettiController;
class TopDownDrumItem;

// The hit test's top-down kit, 944 × 945 points: the floor circle, the drums up to the one under test (that
// one with its target), and the sticks' layer above them.
class OnboardingPlayDrumScene : public QWidget
{
    Q_OBJECT

public:
    OnboardingPlayDrumScene(std::function<int()> targetNote, const ConfettiController* confetti, QWidget* parent = nullptr);

    // Shows the drums up to `current` in the test's order, highlights it and places the sticks.
    void update(AssignmentStepType current, const std::array<HitTestStickLayer::Stick, 2>& sticks);
    TopDownDrumItem* drum(AssignmentStepType step) const { return drums[static_cast<size_t>(step)]; }
    HitTestStickLayer* stickLayer() const { return sticks; }
    // Passes a hit on to the drums, which swell on their own note.
    void hit(int note, std::optional<double> velocity);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap floor;
    // The floor at its drawn size and the display's scale, made at the first paint.
    QPixmap scaledFloor;
    std::array<TopDownDrumItem*, 7> drums {};
    HitTestStickLayer* sticks;
};
