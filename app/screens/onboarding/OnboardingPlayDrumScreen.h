#pragma once

#include "models/classes/AssignmentDrumKit.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>

class AssignmentModel;
class ConfettiController;
class OnboardingBackButton;
class OnboardingPlayDrumBottom;
class OnboardingPlayDrumScene;
class PositionModel;

// One drum of the guided hit test: the top-down kit with the drum under test marked, both sticks as they
// point, and a bar per stick filling with the hits that land on it. Eight hits with each stick learn the
// drum: confetti, then Next moves the test on and closes the page. The back arrow closes it without moving on.
class OnboardingPlayDrumScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    explicit OnboardingPlayDrumScreen(QWidget* parent = nullptr);
    ~OnboardingPlayDrumScreen() override;

    // Moves the test to the next drum, aims the sticks' model at it and closes the page.
    QCoro::Task<> nextPressed();

    bool isLearnt() const { return learnt; }
    const std::optional<AssignmentDrumKit>& drum() const { return pageDrum; }
    OnboardingPlayDrumScene* scene() const { return sceneView; }
    OnboardingPlayDrumBottom* bottom() const { return bottomPanel; }
    const ConfettiController& confetti() const { return *confettiController; }
    OnboardingBackButton* backButton() const { return back; }
    // The scene's left edge on the page: the drum under test always lies at the same place.
    int sceneLeft() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void positionChanged();
    void refresh();
    void place();

    QPointer<PositionModel> position;
    QPointer<AssignmentModel> assignment;
    std::optional<AssignmentDrumKit> pageDrum;
    bool learnt = false;
    ConfettiController* confettiController;
    QWidget* card;
    OnboardingPlayDrumScene* sceneView;
    OnboardingPlayDrumBottom* bottomPanel;
    OnboardingBackButton* back;
};
