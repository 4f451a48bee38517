#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QWidget>

#include <chrono>

#include <functional>

class DrumKitModel;
class TambrixSegmentedControl;

// Left- or right-handed for the selected kit. A choice applies at once; the control then rests for half a
// second, so a second tap cannot start a second change while the first is on its way.
class HandednessWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds restAfterChoice { 500 };

    // `onApplied` runs once a choice has been applied without failure.
    HandednessWidget(DrumKitModel& model, std::function<void()> onApplied, QWidget* parent = nullptr);

    TambrixSegmentedControl* control() const { return segments; }
    bool choosingEnabled() const { return enabled; }
    void refresh();

private:
    void choose(int position);
    QCoro::Task<> apply(bool leftHanded);

    DrumKitModel& model;
    std::function<void()> onApplied;
    TambrixSegmentedControl* segments = nullptr;
    bool enabled = true;
};
