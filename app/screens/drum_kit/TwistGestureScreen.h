#pragma once

#include "KitSettingSubpage.h"

#include <QCoroTask>

#include <array>
#include <chrono>
#include <map>

class DrumKitModel;
class QLabel;
class TwistGestureRow;

// The twist gestures of first-generation sensors: a twisted stroke plays the open hi-hat, a rim shot or the
// ride's bell. A toggle applies at once to the selected kit; leaving after a toggle asks whether all kits
// follow.
class TwistGestureScreen : public KitSettingSubpage
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds restAfterToggle { 500 };

    explicit TwistGestureScreen(DrumKitModel& model, QWidget* parent = nullptr);

    // Hi-hat, snare and ride, in that order; hidden while no kit is selected.
    TwistGestureRow* row(int index) const { return rows.at(static_cast<size_t>(index)); }
    const std::map<DrumKitSettingType, bool>& changes() const { return recorded; }
    bool togglingEnabled() const { return enabled; }

    void refresh();

protected:
    bool hasChange() const override { return !recorded.empty(); }
    void logAnswer(bool applyToAll) const override;
    std::map<DrumKitSettingType, bool> changeForAllKits() const override { return recorded; }

private:
    void refreshTexts();
    void toggle(DrumKitSettingType setting, bool value);
    QCoro::Task<> apply(DrumKitSettingType setting, bool value);
    QLabel* explanation = nullptr;
    std::array<TwistGestureRow*, 3> rows {};
    bool enabled = true;
    std::map<DrumKitSettingType, bool> recorded;
};
