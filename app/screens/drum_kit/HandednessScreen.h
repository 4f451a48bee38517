#pragma once

#include "KitSettingSubpage.h"

class DrumKitModel;
class HandednessWidget;
class QLabel;

// Left- or right-handed, with the kit (or the finger pads) shown above the choice so the learner sees it
// mirror. A change applies at once to the selected kit; leaving after a change asks whether all kits follow.
class HandednessScreen : public KitSettingSubpage
{
    Q_OBJECT
public:
    // The kit area: 341.25 points wide, of which 299 × scale points of height are shown.
    static constexpr double kitAreaWidth = 341.25;
    static constexpr double kitAreaHeight = 299;

    explicit HandednessScreen(DrumKitModel& model, QWidget* parent = nullptr);

    HandednessWidget* choice() const { return handedness; }
    QWidget* kitArea() const { return kitBox; }
    bool changed() const { return madeChange; }

protected:
    bool hasChange() const override { return madeChange; }
    void logAnswer(bool applyToAll) const override;
    std::map<DrumKitSettingType, bool> changeForAllKits() const override;

private:
    HandednessWidget* handedness = nullptr;
    QWidget* kitBox = nullptr;
    QLabel* prompt = nullptr;
    bool madeChange = false;
};
