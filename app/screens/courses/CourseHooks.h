#pragma once

#include "models/database/Course.h"
#include "models/database/Tooltip.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <vector>

// Pages and dialogs of other areas that the courses tab and the course texts open, and the kit and preview
// state they touch. Each hook starts with the application's own piece; tests put recording fakes in.
struct CourseHooks
{
    // The course page of a card, on the navigator nearest to the context (the tab column); completes when
    // it is closed.
    std::function<QCoro::Task<>(QWidget* context, Course course, std::vector<Tooltip> tooltips)> openCoursePage;
    // The appearance page, as a sliding page.
    std::function<QCoro::Task<>(QWidget* context)> openAppearancePage;
    // The tooltip player popup; completes when it is closed.
    std::function<QCoro::Task<>(QWidget* context, Tooltip tooltip)> showTooltipPlayer;

    // The shared sample preview: whether a preview plays, and ending it (the engine's song stopped, the
    // preview state ended with a notification).
    std::function<bool()> previewPlaying;
    std::function<void()> stopPreview;

    // The drum-kit model: the kit at position 0 loaded (not animated) and the finger-drumming switch.
    std::function<QCoro::Task<>()> loadFirstKit;
    std::function<bool()> fingerDrumming;
    std::function<void(bool)> setFingerDrumming;

    static CourseHooks& shared();
    // Every hook back to the application's own (tests start from here).
    static void reset();
};
