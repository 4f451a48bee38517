/*
 * Shows one card per course for the chosen achievement type, or a spinner while the profile has no
 * achievements. The constructor either builds from the list already in the shared profile or
 * starts a coroutine that fetches it, stores it there and calls rebuild(). A change of type
 * discards the cards and builds new ones from the same list, without another fetch. The profile
 * must not be null, as it is dereferenced from the constructor on.
 */
#include "ProfileAchievementCourseWidget.h"

#include "ProfileAchievementCourseCard.h"
#include "ProfileAchievementCourseHeaderWidget.h"
#include "ProfileAchievementDrumHeadWidget.h"
#include "ProfileAchievementDrumKeysWidget.h"
#include "ProfileAchievementTensionRodWidget.h"
#include "models/provider/CourseModel.h"
#include "models/provider/CourseTarget.h"
#include "models/provider/Providers.h"
#include "widgets/elements/TambrixProgressIndicator.h"

#include <QDebug>
#include <QPointer>
#include <QVBoxLayout>

ProfileAchievementCourseWidget::ProfileAchievementCourseWidget(std::shared_ptr<ProfileUser> user,
    ProfileAchievementType type, QWidget* parent, Loader source)
    : QWidget(parent), profile(std::move(user)), shownType(type), loader(source ? std::move(source) : defaultLoader()),
      column(new QVBoxLayout(this)), spinnerArea(new QWidget(this))
{
    setObjectName(QStringLiteral("achievementCourses"));
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    spinnerArea->setObjectName(QStringLiteral("achievementSpinnerArea"));
    spinnerArea->setFixedHeight(100);
    auto* spinnerLayout = new QVBoxLayout(spinnerArea);
    spinnerLayout->addWidget(new TambrixProgressIndicator(24, TambrixProgressIndicator::Brightness::dark), 0, Qt::AlignCenter);
    column->addWidget(spinnerArea);
    column->addStretch(1);
    if (profile->achievements)
        rebuild();
    else
        load();
}

ProfileAchievementCourseWidget::Loader ProfileAchievementCourseWidget::defaultLoader()
{
    return [](std::optional<QString> userId, std::optional<std::vector<ProfileCourseAchievements>> known) {
        // This runs when the loader is called, not when it is made, so the throw below lands in
        // the catch block of load() and counts as a failed load.
        auto* courses = dynamic_cast<CourseModel*>(&Providers::of<CourseTarget>());
        if (!courses)
            throw std::logic_error("the course model is not in the registry");
        return courses->getProfileAchievements(std::move(userId), std::move(known));
    };
}

void ProfileAchievementCourseWidget::load()
{
    // The lambda captures nothing and takes what it needs as parameters: these are copied into the
    // coroutine's frame, while captures would die with the temporary lambda. The shared pointer
    // keeps the profile alive during the wait, and the QPointer turns null if the widget is
    // deleted meanwhile.
    [](QPointer<ProfileAchievementCourseWidget> self, std::shared_ptr<ProfileUser> user, Loader fetch) -> QCoro::Task<> {
        std::optional<QString> userId;
        if (!ProfileUser::isSet(user->me))
            userId = user->id;
        try
        {
            std::vector<ProfileCourseAchievements> list = co_await fetch(std::move(userId), user->achievements);
            // Stored even if the widget is gone, so another widget over the same profile object
            // can build at once.
            user->achievements = std::move(list);
        }
        catch (const std::exception& error)
        {
            // No message: the spinner stays until the page closes; the next opening tries again.
            qDebug() << "Profile achievements did not load:" << error.what();
            co_return;
        }
        if (self)
            self->rebuild();
    }(this, profile, loader);
}

void ProfileAchievementCourseWidget::setType(ProfileAchievementType type)
{
    if (type == shownType)
        return;
    shownType = type;
    // While the list is still loading only the type is noted; the rebuild after the load picks it
    // up.
    if (profile->achievements)
        rebuild();
}

void ProfileAchievementCourseWidget::rebuild()
{
    // takeAt() hands over the item but not its widget, so the two are released separately. Cards
    // are hidden first because deleteLater() leaves them in place until the event loop runs; the
    // spinner area is kept for reuse.
    while (column->count() > 0)
    {
        QLayoutItem* item = column->takeAt(0);
        if (QWidget* widget = item->widget(); widget && widget != spinnerArea)
        {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    spinnerArea->setVisible(!profile->achievements);
    if (!profile->achievements)
        column->addWidget(spinnerArea);
    else
        for (const ProfileCourseAchievements& course : *profile->achievements)
            column->addWidget(courseCard(course));
    column->addStretch(1);
}

QWidget* ProfileAchievementCourseWidget::courseCard(const ProfileCourseAchievements& course)
{
    const bool golden = shownType == ProfileAchievementType::drumKeys && course.drumKeys == 3;
    auto* card = new ProfileAchievementCourseCard(golden, this);
    switch (shownType)
    {
    case ProfileAchievementType::tensionRods:
    {
        card->content()->addWidget(new ProfileAchievementCourseHeaderWidget(course, shownType, card));
        // Counts the chapters shown, not those in the course, so the first visible one gets the
        // smaller top margin. With 0, 5 and 3 basic rods the second chapter gets position 0 and
        // the third 1.
        int position = 0;
        for (const ProfileChapterAchievements& chapter : course.chapters)
            if (chapter.basicTensionRods > 0)
                card->content()->addWidget(new ProfileAchievementTensionRodWidget(chapter, position++, card));
        break;
    }
    case ProfileAchievementType::drumHeads:
    {
        card->content()->addWidget(new ProfileAchievementCourseHeaderWidget(course, shownType, card));
        // Filtered beforehand so that the grid has no holes. If none is earned, the grid gets
        // height 0 and only the header and spacing remain.
        std::vector<ProfileChapterAchievements> earned;
        for (const ProfileChapterAchievements& chapter : course.chapters)
            if (chapter.drumHead)
                earned.push_back(chapter);
        card->content()->addSpacing(16);
        card->content()->addWidget(new ProfileAchievementDrumHeadWidget(std::move(earned), card));
        break;
    }
    case ProfileAchievementType::drumKeys:
        card->content()->addWidget(new ProfileAchievementDrumKeysWidget(course, card));
        break;
    }
    return card;
}
