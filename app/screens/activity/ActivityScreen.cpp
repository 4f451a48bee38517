/*
 * Shows activity statistics from one of two sources: the model in the shared registry, or a model
 * handed over and owned by the page. Both constructors set the shown pointer and then go through
 * build(), which lays out the page, starts a refresh for a verified user and logs the visit. For
 * the tab, the registry must offer the model, as provideModel() arranges, before buildTabPage()
 * can return a page.
 */
#include "ActivityScreen.h"

#include "models/provider/ActivityModel.h"
#include "models/provider/CourseModel.h"
#include "models/provider/Providers.h"
#include "models/provider/SharedModelQueries.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "widgets/PageScaffold.h"
#include "widgets/activity/ActivityWidget.h"

#include <QDebug>
#include <QVBoxLayout>

namespace {

// The order of the tests matters: the registry is asked for its contents once it is known to be
// installed.
CourseModel* sharedCourses()
{
    if (!Providers::isInstalled() || !Providers::shared().offers<CourseModel>())
        return nullptr;
    return &Providers::shared().read<CourseModel>();
}

// The guarded pointer turns null if the model is deleted. Failures are caught here because build()
// drops the task, leaving no caller to handle them.
QCoro::Task<> refreshQuietly(QPointer<ActivityModel> model)
{
    if (!model)
        co_return;
    try
    {
        co_await model->refreshData();
    }
    catch (const std::exception& error)
    {
        qDebug() << "Activity statistics not loaded:" << error.what();
    }
}

} // namespace

ActivityScreen::ActivityScreen(QWidget* parent) : QWidget(parent), shown(&Providers::of<ActivityModel>())
{
    build();
}

// owned is declared before shown, so it is already initialised when shown takes its address; the
// members must keep that order. The model must not be null, since build() dereferences it.
ActivityScreen::ActivityScreen(std::unique_ptr<ActivityModel> studentModel, QWidget* parent)
    : QWidget(parent), owned(std::move(studentModel)), shown(owned.get())
{
    build();
}

// Defined here, where ActivityModel is a complete type, because the unique_ptr member needs that
// to delete it.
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
        refreshQuietly(QPointer<ActivityModel>(shown));
    AnalyticsSink::shared().logEvent(QStringLiteral("activity_tapped"),
        { { QStringLiteral("signed_in"), verified ? QStringLiteral("Yes") : QStringLiteral("No") } });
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
