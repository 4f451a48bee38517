#include "CourseHooks.h"

#include "CoursePlaceholderPage.h"
#include "utils/navigation/TambrixNavigator.h"

namespace {

CourseHooks placeholders()
{
    CourseHooks hooks;
    hooks.openCoursePage = [](QWidget* context, Course course, std::vector<Tooltip>) -> QCoro::Task<> {
        co_await TambrixNavigator::push(context, new CoursePlaceholderPage(QStringLiteral("courseDetailPlaceholder"), course.title));
    };
    hooks.openAppearancePage = [](QWidget* context) -> QCoro::Task<> {
        co_await TambrixNavigator::push(context, new CoursePlaceholderPage(QStringLiteral("appearancePlaceholder"), QString()));
    };
    hooks.showTooltipPlayer = [](QWidget* context, Tooltip tooltip) -> QCoro::Task<> {
        auto* page = new CoursePlaceholderPage(QStringLiteral("tooltipPlayerPlaceholder"), tooltip.text);
        page->resize(375, 280);
        co_await TambrixNavigator::showPopup(context, page);
    };
    hooks.previewPlaying = [] { return false; };
    hooks.stopPreview = [] {};
    hooks.loadFirstKit = []() -> QCoro::Task<> { co_return; };
    hooks.fingerDrumming = [] { return false; };
    hooks.setFingerDrumming = [](bool) {};
    return hooks;
}

} // namespace

CourseHooks& CourseHooks::shared()
{
    static CourseHooks hooks = placeholders();
    return hooks;
}

void CourseHooks::reset()
{
    shared() = placeholders();
}
