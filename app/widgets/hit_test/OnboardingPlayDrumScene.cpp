/*
 * Stacks a floor picture, one item per drum and a stick layer, and passes state down to them.
 * update shows and highlights the drums and gives the stick layer the current drum's centre and
 * size; hit goes to the visible drums, each of which decides for itself whether the note counts.
 * The drums are indexed by the value of their step, while the order of creation decides which lies
 * on top.
 */
#include "OnboardingPlayDrumScene.h"

#include "TopDownDrumItem.h"
#include "models/classes/AssignmentStepContent.h"
#include "models/classes/AssignmentStepPlacement.h"
#include "utils/images/AssetPath.h"

#include <QPainter>

OnboardingPlayDrumScene::OnboardingPlayDrumScene(
    std::function<int()> targetNote, const ConfettiController* confetti, QWidget* parent)
    : QWidget(parent), floor(AssetPath::resource(QStringLiteral("assets/images/onboarding/background-circle.webp")))
{
    setObjectName(QStringLiteral("onboardingPlayDrumScene"));
    setFixedSize(int(AssignmentStepPlacement::sceneWidth), int(AssignmentStepPlacement::sceneHeight));
    // Children stack in the order they are made: the drums in their drawing order, then the sticks.
    for (const AssignmentStepType step : AssignmentStepContent::layers)
        drums[static_cast<size_t>(step)] = new TopDownDrumItem(step, targetNote, this);
    sticks = new HitTestStickLayer(this);
    sticks->setGeometry(rect());
    sticks->setConfetti(confetti);
}

// Hides QWidget::update within this class, so a plain repaint has to be requested by its qualified
// name.
void OnboardingPlayDrumScene::update(AssignmentStepType current, const std::array<HitTestStickLayer::Stick, 2>& state)
{
    // The comparison below relies on the enum's values following the test's order. No slot is
    // checked for null, so the constructor must have filled all seven.
    for (TopDownDrumItem* item : drums)
    {
        // A drum that comes later in the test is not drawn yet.
        item->setVisible(item->step() <= current);
        item->setHighlighted(item->step() == current);
    }
    const AssignmentStepPlacement& place = AssignmentStepPlacement::of(current);
    sticks->setState(place.centre(), place.size, state);
}

void OnboardingPlayDrumScene::hit(int note, std::optional<double> velocity)
{
    for (TopDownDrumItem* item : drums)
        if (item->isVisible())
            item->hit(note, velocity);
}

void OnboardingPlayDrumScene::paintEvent(QPaintEvent*)
{
    if (floor.isNull())
        return;
    const qreal ratio = devicePixelRatioF();
    // A square as wide as the scene, in device pixels: 944 points at a ratio of 2 make 1888 by
    // 1888. It is scaled again only when this size or the ratio changes.
    const QSize drawn = QSize(width(), width()) * ratio;
    if (scaledFloor.size() != drawn || scaledFloor.devicePixelRatio() != ratio)
    {
        scaledFloor = floor.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaledFloor.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(QPointF(0, 10), scaledFloor);
}
