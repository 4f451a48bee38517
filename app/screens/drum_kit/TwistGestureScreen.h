#pragma once

#include "models/enums/DrumKitSettingType.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QWidget>

#include <array>
#include <chrono>
#include <map>

class DrumKitModel;
class PageScaffold;
class QLabel;
class TwistGestureRow;

// The twist gestures of first-generation sensors: a twisted stroke plays the open hi-hat, a rim shot or the
// ride's bell. A toggle applies at once to the selected kit; leaving after a toggle asks whether all kits
// follow.
class TwistGestureScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds restAfterToggle { 500 };

    explicit TwistGestureScreen(DrumKitModel& model, QWidget* parent = nullptr);

    PageScaffold* scaffold() const { return page; }
    // Hi-hat, snare and ride, in that order; hidden while no kit is selected.
    TwistGestureRow* row(int index) const { return rows.at(static_cast<size_t>(index)); }
    const std::map<DrumKitSettingType, bool>& changes() const { return recorded; }
    bool togglingEnabled() const { return enabled; }

    void refresh();

private:
    void refreshTexts();
    void toggle(DrumKitSettingType setting, bool value);
    QCoro::Task<> apply(DrumKitSettingType setting, bool value);
    QCoro::Task<> leave();
    void logChanges(bool applyToAll) const;

    DrumKitModel& model;
    PageScaffold* page = nullptr;
    QLabel* explanation = nullptr;
    std::array<TwistGestureRow*, 3> rows {};
    bool enabled = true;
    bool leaving = false;
    std::map<DrumKitSettingType, bool> recorded;
};
