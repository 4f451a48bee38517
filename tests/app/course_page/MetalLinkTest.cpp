/*
 * Opens the metal course through its link and runs the fetch that belongs to sign-in, then checks
 * what both leave in the shared course model. SetUp puts one CourseModel into the Providers
 * registry and the tests read it back through `shared`, so they see what the code under test wrote
 * there. Answers arrive while the tests wait, hence the polling around the link's coroutine.
 */
#include "CoursePageFixture.h"

#include "models/provider/CourseTarget.h"
#include "models/provider/Providers.h"
#include "screens/courses/CoursesTab.h"
#include "services/session/ApplicationUserSession.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"

// The shared course model in an installed registry, as the start-up provides it.
class MetalLinkTest : public CoursePageFixture
{
protected:
    void SetUp() override
    {
        CoursePageFixture::SetUp();
        auto providers = std::make_unique<Providers>();
        providers->provideAs<CourseTarget>(std::make_unique<CourseModel>(settings.get()));
        Providers::install(std::move(providers));
        // Borrowed: the registry owns the model, so this pointer ends when TearDown installs null.
        shared = &Providers::shared().read<CourseModel>();
    }
    void TearDown() override
    {
        CoursePageFixture::TearDown();
        Providers::install(nullptr);
    }

    CourseModel* shared = nullptr;
};

TEST_F(MetalLinkTest, TheLinkOpensCourse25RightAboveTheMainLayout)
{
    auto* mainLayout = new QWidget();
    root->push(new PageRoute(mainLayout));
    root->push(new PageRoute(new QWidget()));
    window.show();
    advance(400);
    ASSERT_EQ(root->depth(), 2);

    bool done = false;
    // Everything comes in as parameters because a coroutine copies those into its frame; captures
    // would die with the temporary lambda at its first suspension.
    [](QWidget* tabBar, CourseModel& courses, bool& finished) -> QCoro::Task<> {
        co_await CoursesTab::openMetalCourse(tabBar, courses);
        finished = true;
    }(mainLayout, *shared, done);
    ASSERT_TRUE(waitFor([&] {
        advance(16);
        return done;
    }));
    advance(400);
    // Still two pages: the course took the place of the one that lay above the main layout.
    ASSERT_EQ(root->depth(), 2);
    QWidget* top = root->current()->page();
    auto* page = qobject_cast<CourseDetailScreen*>(top) ? qobject_cast<CourseDetailScreen*>(top) : top->findChild<CourseDetailScreen*>();
    ASSERT_NE(page, nullptr) << top->metaObject()->className();
    EXPECT_EQ(page->course().id, 25);
    ASSERT_EQ(shared->chapters().size(), 1u);
    EXPECT_EQ(shared->chapters()[0].id, 251);
    EXPECT_EQ(root->stack().front()->page(), mainLayout);
}

TEST_F(MetalLinkTest, SignInFetchesTheCourseListAndTheTooltipsTogether)
{
    ApplicationUserSession userSession({ nullptr, settings.get(), nullptr, {} });
    run(userSession.fetchCoursesAndTooltips());
    EXPECT_EQ(shared->courses().size(), 7u);
    EXPECT_EQ(shared->tooltips().size(), 5u);

    // A failing list still leaves the tooltips.
    shared->updateTooltips({});
    server->armFault({ { "path", "/courses" }, { "kind", "status" }, { "status", 500 }, { "code", "x" }, { "times", 1 } });
    run(userSession.fetchCoursesAndTooltips());
    EXPECT_EQ(shared->tooltips().size(), 5u);
}
