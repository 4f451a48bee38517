#include "ActivityScreen.h"

#include "models/provider/ActivityModel.h"
#include "models/provider/CourseModel.h"
#include "models/provider/Providers.h"
#include "models/provider/SharedModelQueries.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "utils/LocalizationRefresh.h"
#include "utils/QuietRequest.h"
#include "LocalizationScope.h"
#include "widgets/PageScaffold.h"
#include "widgets/activity/ActivityWidget.h"

#include <QVBoxLayout>

namespace {

CourseModel* sharedCourses()
{
    if (!Providers::isInstalled() || !Providers::shared().offers<CourseModel>())
        return nullptr;
    return &Providers::shared().read<CourseModel>();
}

} // namespace

ActivityScreen::ActivityScreen(QWidget* parent) : QWidget(parent), shown(&Providers::of<ActivityModel>())
{
    build();
}

ActivityScreen::ActivityScreen(std::unique_ptr<ActivityModel> studentModel, QWidget* parent)
    : QWidget(parent), owned(std::move(studentModel)), shown(owned.get())
{
    build();
}

ActivityScreen::~ActivityScreen() = default;

void ActivityScreen::build()
{
    setObjectName(QStringLiteral("ActivityScreen"));
    body = new ActivityWidget(*shown, sharedCourses());
    PageScaffold::Options options;
    options.title = AppLocalization::instance().activityTitle();
    options.heroTag = QStringLiteral("activity");
    options.child = body;
    frame = new PageScaffold(std::move(options), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    // Fresh statistics once per page, only for a verified user; the event says whether there was one.
    const bool verified = SharedModelQueries::hasVerifiedUser();
    if (verified)
        quietly(shown->refreshData(), "Activity statistics");
    AnalyticsSink::shared().logEvent(QStringLiteral("activity_tapped"),
        { { QStringLiteral("signed_in"), verified ? QStringLiteral("Yes") : QStringLiteral("No") } });
    LocalizationRefresh::install(this, [this] { followLanguage(); });
}

void ActivityScreen::followLanguage()
{
    const LocalizationScope* scope = LocalizationScope::of(this);
    if (scope == nullptr)
        return;
    const bool firstShowing = !followedLocale.has_value();
    followedLocale = scope->locale();
    if (!firstShowing)
    {
        frame->setTitle(AppLocalization::instance().activityTitle());
        body->retranslate();
    }
    // A student's model is made for the language its page opens in; the tab's model outlives its pages and
    // may still count the weeks of a language chosen before this page was built.
    if (firstShowing && owned)
        return;
    const int firstDay = LocaleFormats::firstDayOfWeek(*followedLocale);
    const bool refetch = SharedModelQueries::hasVerifiedUser();
    quietly(shown->firstDayChanged(firstDay, refetch), "Activity statistics");
}

void ActivityScreen::provideModel()
{
    if (Providers::isInstalled() && !Providers::shared().offers<ActivityModel>())
        Providers::shared().provideLazily<ActivityModel>(
            [] { return std::make_unique<ActivityModel>(LocaleFormats::firstDayOfWeek(AppLocalization::locale())); });
}

ActivityScreen* ActivityScreen::buildTabPage()
{
    if (!Providers::isInstalled() || !Providers::shared().offers<ActivityModel>())
        return nullptr;
    return new ActivityScreen;
}
