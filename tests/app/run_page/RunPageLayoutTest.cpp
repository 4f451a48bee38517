// The run page over the whole window at both window sizes and in three languages: the highway of each kind of
// run counting in, the notation, a paused practice run and the pause popup of a performance: nothing cut,
// overlapping or scrolling sideways.
#include "LayoutCheck.h"
#include "RunPageFixture.h"

#include "utils/navigation/DismissibleDialogRoute.h"
#include "widgets/dialogs/TutorialDialog.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/playalong/PauseButton.h"
#include "widgets/playalong/PlayAlongWidget.h"
#include "widgets/playalong/RunDriver.h"

#include <algorithm>

using tambrix::test::LayoutPage;

class RunPageLayoutTest : public RunPageFixture
{
protected:
    void SetUp() override
    {
        RunPageFixture::SetUp();
        settings.setBool(RunDriver::practiceTutorialDueKey, false);
    }
    void TearDown() override
    {
        PlayAlongWidget::setSheetMusicFactory(nullptr);
        PlayAlongWidget::setHighwayFactory(nullptr);
        RunPageFixture::TearDown();
    }

    // A run of the mode on a navigator of its own, as the program's root holds it, under the check's host.
    std::function<QWidget*(QWidget*)> runPage(PlayAlongMode mode)
    {
        return [this, mode](QWidget* host) {
            auto* navigator = new Navigator(host);
            NavigatorKeys::applicationKey() = navigator;
            navigator->push(TambrixNavigator::makeRoute(new QWidget, PushOptions { .animated = false }));
            createRun(mode);
            screen = new PlayAlongScreen(std::move(playback), std::move(duration), std::move(run), [] {}, nullptr, dependencies());
            navigator->push(TambrixNavigator::makeRoute(screen, PushOptions { .animated = false }));
            return navigator;
        };
    }

    std::function<void()> countingIn(std::function<void()> then = {})
    {
        return [this, then] {
            step(400);
            until([this] { return screen->playbackModel().playbackType() == PlaybackType::countdown; });
            step(200);
            if (then)
                then();
        };
    }
};

TEST_F(RunPageLayoutTest, EveryStateOfTheRunPageFitsTheWindow)
{
    std::vector<LayoutPage> pages = {
        { "run-performance", runPage(PlayAlongMode::performance), countingIn() },
        { "run-practice", runPage(PlayAlongMode::practice), countingIn() },
        { "run-tutorial", runPage(PlayAlongMode::tutorial), countingIn() },
        { "run-practice-paused", runPage(PlayAlongMode::practice), countingIn([this] {
             screen->playbackModel().pausePressed();
             step(600);
         }) },
        { "run-performance-paused", runPage(PlayAlongMode::performance), countingIn([this] {
             reportOnPage(2);
             screen->playbackModel().pausePressed();
             step(600);
         }) },
    };
    tambrix::test::checkLayouts(pages);

    course.sheetMusic = true;
    tambrix::test::checkLayouts({ { "run-sheet-music", runPage(PlayAlongMode::performance), countingIn() } });
}

// The first practice run's pause bubble, as the user sees it at both window sizes: its arrow stands over the
// pause button and its tip just above it.
TEST_F(RunPageLayoutTest, ThePauseBubblesArrowPointsAtThePauseButton)
{
    PlayAlongScreenHooks::shared().tutorialDialog = nullptr;
    for (const QSize size : { QSize(831, 751), QSize(1440, 900) })
    {
        SCOPED_TRACE(size.width());
        window.resize(size);
        settings.setBool(RunDriver::practiceTutorialDueKey, true);
        auto* below = new QWidget;
        root->push(TambrixNavigator::makeRoute(below, PushOptions { .animated = false }));
        open(PlayAlongMode::practice);
        TutorialDialog* bubble = nullptr;
        ASSERT_TRUE(until([&] { return (bubble = window.findChild<TutorialDialog*>("tutorialDialog")) != nullptr; }));
        step(DismissibleDialogRoute::fadeMs + 50);
        const QList<PauseButton*> buttons = screen->findChildren<PauseButton*>();
        const auto shown = std::find_if(buttons.begin(), buttons.end(),
            [](const PauseButton* b) { return b->isVisible() && b->button() != nullptr && b->button()->isVisible(); });
        ASSERT_NE(shown, buttons.end()) << "a pause button is on the page";
        const QWidget* image = (*shown)->button();
        const QRect button(image->mapTo(&window, QPoint(0, 0)), image->size());
        const QRectF arrow = bubble->arrowRect().translated(bubble->mapTo(&window, QPoint(0, 0)));
        screenshot(QStringLiteral("run-page-pause-bubble-%1.png").arg(size.width()));
        EXPECT_NEAR(arrow.center().x(), button.center().x(), 2) << "arrow " << arrow.left() << " button " << button.left();
        EXPECT_LE(arrow.bottom(), button.top() + 2);
        EXPECT_GE(arrow.bottom(), button.top() - 12) << "the tip just above the button";

        bubble->button()->click();
        step(DismissibleDialogRoute::fadeMs + 100);
        root->pop();
        step(400);
        root->pop();
        step(400);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
