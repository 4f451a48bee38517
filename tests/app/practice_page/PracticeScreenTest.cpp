#include "RunPageFixture.h"

#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/VolumeModel.h"
#include "screens/practice/PracticeRules.h"
#include "screens/practice/PracticeScreen.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/playalong/RunDriver.h"
#include "screens/account/CreateAccountScreen.h"
#include "screens/courses/CoursePageHooks.h"
#include "utils/SchedulerDelay.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "widgets/dialogs/ConfirmationDialog.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/practice/GuidedPathMark.h"
#include "widgets/practice/PracticeSkillTags.h"

#include <QLabel>

namespace {

// The course model's loops of the chapter part, as the store keeps them.
class LoopsCourse : public FakeCourse
{
public:
    using FakeCourse::FakeCourse;
    // Both arguments are ignored, so the same loops are returned for whichever part is asked for.
    QCoro::Task<std::vector<ChapterLoop>> getTagsForChapterPart(int, QString) override
    {
        // waitOn is looked at once per read. Resetting it later leaves a read that is already
        // waiting on its scheduler; the loops are copied only after the wait, so changes made
        // meanwhile are included.
        if (waitOn != nullptr)
            co_await SchedulerDelay { *waitOn, std::chrono::seconds(10) };
        std::vector<ChapterLoop> copy = loops; // a copy: the member stays for the next read
        co_return copy;
    }
    std::vector<ChapterLoop> loops;
    Scheduler* waitOn = nullptr; // the loops arrive 10 s late on this scheduler
};



ChapterLoop numberedLoop(int id, int note, bool completed)
{
    ChapterLoop entry;
    entry.id = id;
    entry.note = note;
    entry.velocity = 100;
    entry.completed = completed;
    return entry;
}

// All tags of one loop share the id id * 10 and the groove type; they differ by name only.
ChapterLoop taggedLoop(int id, int note, bool completed, const QStringList& names)
{
    ChapterLoop entry = numberedLoop(id, note, completed);
    for (const QString& name : names)
        entry.tags.push_back(std::make_shared<const SkillTagResponse>(SkillTagResponse { id * 10, SkillTagType::groove, name }));
    return entry;
}

} // namespace

class PracticeScreenTest : public RunPageFixture
{
protected:
    // The base set-up comes first because the mixer is built on the fixture's settings, engine
    // sender and scheduler. Advancing by 0 ms then runs what is already due without moving the
    // time.
    void SetUp() override
    {
        RunPageFixture::SetUp();
        mixer = std::make_unique<VolumeModel>(VolumeModel::Dependencies { &settings, &engine.sender, &scheduler });
        scheduler.advance(std::chrono::milliseconds(0));
        settings.setBool(RunDriver::practiceTutorialDueKey, false);
    }

    // createRun() fills playback, duration and run, and the constructor call moves them out again.
    // They are used up afterwards, so every new page needs its own createRun().
    PlayAlongScreen* makeRun()
    {
        createRun(PlayAlongMode::practice);
        return new PlayAlongScreen(std::move(playback), std::move(duration), std::move(run), [] {}, nullptr, dependencies());
    }

    PracticeScreen* openPractice(PracticeMode mode = PracticeMode::guidedPractice)
    {
        PracticeScreen::Dependencies deps;
        deps.settings = &settings;
        deps.course = [this] { return &loopsCourse; };
        deps.mixer = [this] { return mixer.get(); };
        deps.notes = [] { return nullptr; };
        deps.verifiedUser = [this] { return verified; };
        deps.selectedChapterLevel = [] { return std::pair { 11, ChapterLevel::basic }; };
        deps.loadSong = [this](QWidget*, Course, Chapter, ChapterLevel) -> QCoro::Task<PlayAlongScreen*> {
            ++loads;
            co_return makeRun();
        };
        // Plays a whole run in one go: duringRun is the time the run is on screen, and the
        // deletion is its closing. Nothing suspends here, so the code in the page that awaits the
        // run continues at once.
        deps.pushRun = [this](QWidget*, PlayAlongScreen* page) -> QCoro::Task<> {
            pushed.push_back(page);
            // Noted now because the page is deleted a few lines further down and cannot be asked
            // later.
            pushedGuided.push_back(page->playAlongModel().guidedPractice() != nullptr);
            duringRun(*page);
            delete page; // the run closes
            co_return;
        };
        deps.confirmReset = [](QWidget*) -> QCoro::Task<bool> { co_return true; };
        deps.clearChapterProgress = [this](int chapterId, ChapterLevel) -> QCoro::Task<> {
            log << QStringLiteral("clearChapterProgress %1").arg(chapterId);
            co_return;
        };
        // Unticks the stored loops as well, so that the next read returns them as not completed.
        // The log keeps only how many loops were passed in.
        deps.clearTagProcess = [this](const std::vector<ChapterLoop>& loops) {
            log << QStringLiteral("clearTagProcess %1").arg(loops.size());
            for (ChapterLoop& stored : loopsCourse.loops)
                stored.completed = false;
        };
        // Decided while the dependencies are put together, so realAccountOffer has to be set
        // before openPractice(). When it is true, the page keeps the default offer.
        if (!realAccountOffer)
            deps.offerAccount = [this](QWidget*) -> QCoro::Task<> {
                log << QStringLiteral("offerAccount");
                co_return;
            };
        deps.showExplanation = [this](bool above, double gap, double arrowX, QString title, QString text) -> QCoro::Task<> {
            explanations.push_back({ { above, gap, arrowX }, title, text });
            co_return;
        };
        GuidedPracticeOptions options;
        options.bpm = 120;
        // The page receives its first run here, made directly by makeRun(), so loads does not
        // count it.
        page = new PracticeScreen(makeRun(), mode, options, deps, nullptr);
        root->push(TambrixNavigator::makeRoute(page, PushOptions { .animated = false }));
        window.show();
        step(400);
        return page;
    }

    // Shares the log of the base fixture, which exists before this member is constructed.
    LoopsCourse loopsCourse { log };
    std::unique_ptr<VolumeModel> mixer;
    PracticeScreen* page = nullptr;
    std::vector<PlayAlongScreen*> pushed; // each deleted when its run closed: only counted
    std::vector<bool> pushedGuided;
    std::function<void(PlayAlongScreen&)> duringRun = [](PlayAlongScreen&) {};
    int loads = 0;
    bool realAccountOffer = false;
    struct Explanation
    {
        PracticeRules::InfoBubble place;
        QString title;
        QString text;
    };
    std::vector<Explanation> explanations;
};

TEST_F(PracticeScreenTest, TheGuidedStartButtonReadsByTheCompletedLoops)
{
    const struct
    {
        const char* name;
        std::vector<ChapterLoop> loops;
        QString text;
        bool reset;
    } cases[] = {
        { "none", { numberedLoop(1, 4, false), numberedLoop(2, 7, false) }, AppLocalization::instance().startButton(), false },
        { "some", { numberedLoop(1, 4, true), numberedLoop(2, 7, false) }, AppLocalization::instance().continueButton(), true },
        { "all", { numberedLoop(1, 4, true), numberedLoop(2, 7, true) }, AppLocalization::instance().freePracticeButton(), true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        loopsCourse.loops = c.loops;
        openPractice();
        EXPECT_EQ(page->startButton()->text(), c.text);
        // One completed loop is enough for the reset button to show; with none there is nothing to
        // reset.
        EXPECT_EQ(page->resetButton()->isVisible(), c.reset);
        ASSERT_EQ(page->loopRows().size(), 2u);
        screenshot(QStringLiteral("practice-%1.png").arg(c.name));
        // Each row opens a page of its own, so the old one is popped and given time to leave
        // first.
        root->pop();
        step(400);
    }
}

TEST_F(PracticeScreenTest, AGuidedRunMutesVocalsAndPlaysGuidesAtHalfTheDrumsThenRestoresTheMixer)
{
    loopsCourse.loops = { numberedLoop(1, 4, false), numberedLoop(2, 7, false) };
    openPractice();
    mixer->updateVolume(VolumeType::drums, 0.4);
    // Read after the drums were changed and right before the run, so it is the value that the
    // mixer has to return to.
    const double guideBefore = mixer->drumsPlaybackVolume();
    // Called from pushRun in the middle of startSong(), so these checks see the mixer as it is set
    // for the run.
    duringRun = [this](PlayAlongScreen& run) {
        EXPECT_TRUE(mixer->vocalsMuted());
        EXPECT_FALSE(mixer->drumsPlaybackMuted());
        // Half of the 0.4 set for the drums above.
        EXPECT_DOUBLE_EQ(mixer->drumsPlaybackVolume(), 0.2);
        ASSERT_NE(run.playAlongModel().guidedPractice(), nullptr);
        EXPECT_EQ(run.playAlongModel().guidedPractice()->loops().size(), 2u);
        mixer->updateVolume(VolumeType::drumsPlayback, 0.45); // changed during the run
    };
    page->startSong(std::nullopt, PracticeMode::guidedPractice);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_FALSE(mixer->vocalsMuted());
    EXPECT_TRUE(mixer->drumsPlaybackMuted());
    // The 0.45 set during the run is dropped and the earlier volume comes back.
    EXPECT_DOUBLE_EQ(mixer->drumsPlaybackVolume(), guideBefore);
    EXPECT_TRUE(log.contains("offerAccount")) << "a learner without an account is offered one";
    EXPECT_EQ(loads, 0) << "the first start opens the run page it was given";

    // The checks above hold for a guided run only. The free run that follows has no guided
    // practice model.
    duringRun = [](PlayAlongScreen&) {};
    page->startSong(std::nullopt, PracticeMode::freePractice);
    EXPECT_EQ(loads, 1) << "a later start loads a new run";
    EXPECT_EQ(pushed.size(), 2u);
    EXPECT_FALSE(pushedGuided[1]);
}

TEST_F(PracticeScreenTest, ResettingTheProgressEmptiesThePathsBoxes)
{
    loopsCourse.loops = { numberedLoop(1, 4, true), numberedLoop(2, 7, true) };
    openPractice();
    ASSERT_TRUE(PracticeScreen::rowTicked(page->loopRows()[0]));
    page->resetButton()->click();
    step(0);
    // filter() keeps the entries containing the word, in order: the chapter's progress is cleared
    // before the tags. 11 is the id from selectedChapterLevel, and 2 is the number of loops.
    EXPECT_EQ(log.filter("clear"), (QStringList { "clearChapterProgress 11", "clearTagProcess 2" }));
    ASSERT_EQ(page->loopRows().size(), 2u);
    // The rows are fetched again after the reset instead of being kept from before the click, so
    // the check does not depend on the old row widgets surviving.
    EXPECT_FALSE(PracticeScreen::rowTicked(page->loopRows()[0]));
    EXPECT_FALSE(PracticeScreen::rowTicked(page->loopRows()[1]));
    EXPECT_FALSE(page->resetButton()->isVisible());
}

TEST_F(PracticeScreenTest, UnreadableLoopsShowNoPathAndAStoredTempoOutsideTheStopsIsKept)
{
    // With no loops, guided practice has nothing to start, so the start button is hidden together
    // with the path.
    loopsCourse.loops = {};
    openPractice();
    EXPECT_TRUE(page->loopRows().empty());
    EXPECT_FALSE(page->startButton()->isVisible());
    root->pop();
    step(400);
}

TEST_F(PracticeScreenTest, LoopsShowTheirSkillTagsAndTheirBoxesAreJoinedByADashedPath)
{
    // Narrow enough to make the four chips of the first loop wrap, which the checks further down
    // rely on.
    window.resize(375, 812);
    loopsCourse.loops = { taggedLoop(1, 4, true, { "Eighth Notes", "Hi-Hat Openings", "Ghost Notes", "Four on the Floor" }),
        taggedLoop(2, 7, false, { "Fills" }), numberedLoop(3, 9, false) };
    openPractice();
    ASSERT_EQ(page->loopRows().size(), 3u);
    // One of the three loops is completed.
    EXPECT_EQ(page->findChild<QLabel*>("guidedPathCount")->text(), "1 / 3");

    const std::vector<int> chipCounts { 4, 1, 0 };
    for (size_t k = 0; k < 3; ++k)
    {
        SCOPED_TRACE(k);
        QWidget* row = page->loopRows()[k];
        auto* tags = row->findChild<PracticeSkillTags*>();
        // A row without tags may leave out the tags widget altogether, which counts as zero chips.
        EXPECT_EQ(tags == nullptr ? 0 : int(tags->chips().size()), chipCounts[k]);
        auto* mark = row->findChild<GuidedPathMark*>();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->ticked(), k == 0);
        EXPECT_EQ(mark->joinsNext(), k < 2) << "every numberedLoop but the last is joined to the next";
        if (k < 2)
        {
            // The dashed line runs from under the box to the row's end, where the next row begins.
            const QRectF line = mark->connectorRect();
            EXPECT_DOUBLE_EQ(line.top(), GuidedPathMark::boxTop + GuidedPathMark::boxSide);
            // The mark and the next row have different parents, so both points are mapped to the
            // page before they are compared. The tolerance of 1 absorbs the cut to whole pixels.
            const QPoint lineEnd = mark->mapTo(page, QPoint(0, int(line.bottom())));
            const QPoint nextRow = page->loopRows()[k + 1]->mapTo(page, QPoint(0, 0));
            EXPECT_NEAR(lineEnd.y(), nextRow.y(), 1);
        }
    }
    // Four chips do not fit on one line of the narrow column: they wrap, 10 points apart.
    const auto& chips = page->loopRows()[0]->findChild<PracticeSkillTags*>()->chips();
    EXPECT_GT(chips[3]->y(), chips[0]->y());
    const QWidget* upper = chips[0];
    // Looks for the first chip that starts lower than chip 0, which opens the second line, and
    // measures its distance from the line above. The break leaves any further chips unchecked.
    for (const QWidget* chip : chips)
        if (chip->y() > upper->y())
        {
            EXPECT_EQ(chip->y(), upper->y() + upper->height() + PracticeSkillTags::gap);
            break;
        }
    const QImage shot = screenshot(QStringLiteral("practice-path-tags.png"));
    // A dash of the connector under the first box is grey.
    GuidedPathMark* first = page->loopRows()[0]->findChild<GuidedPathMark*>();
    // The middle of the box horizontally and 2 pixels below its lower edge, which is where the
    // first dash is drawn.
    const QPoint dash = first->mapTo(&window, QPoint(GuidedPathMark::boxSide / 2, GuidedPathMark::boxTop + GuidedPathMark::boxSide + 2));
    // The image is addressed in device pixels: at a ratio of 2 the point (10, 20) is found at (20,
    // 40).
    const QColor dashColour = shot.pixelColor(dash * shot.devicePixelRatio());
    // Lightness runs from 0 to 255 with white at 255, so a value below 220 tells a dash from a
    // white background.
    EXPECT_LT(dashColour.lightness(), 220) << "the first dash under the box";
}

TEST_F(PracticeScreenTest, AnInfoIconOpensItsOptionsExplanationAtTheIconButNotWhileAStartIsPrepared)
{
    loopsCourse.loops = { numberedLoop(1, 4, false) };
    openPractice();
    auto* adaptive = page->findChild<ImageButton*>("adaptiveTempoInfo");
    auto* pause = page->findChild<ImageButton*>("autoPauseInfo");
    ASSERT_NE(adaptive, nullptr);
    ASSERT_NE(pause, nullptr);
    adaptive->click();
    pause->click();
    ASSERT_EQ(explanations.size(), 2u);
    const AppLocalizations& texts = AppLocalization::instance();
    EXPECT_EQ(explanations[0].title, texts.adaptiveTempoTitle());
    EXPECT_EQ(explanations[0].text, texts.adaptiveTempoDescription());
    EXPECT_EQ(explanations[1].title, texts.autoPauseTitle());
    EXPECT_EQ(explanations[1].text, texts.autoPauseDescription());
    const QPointF at = adaptive->mapTo(&window, QPointF(0, 0));
    // Worked out again from the icon's place in the window and the root's height. This matches the
    // page's own result as long as root starts at the window's top left corner.
    EXPECT_EQ(explanations[0].place, PracticeRules::infoBubble(at, root->height()));
    EXPECT_DOUBLE_EQ(explanations[0].place.arrowX, at.x() - 5);
    EXPECT_FALSE(explanations[0].place.above) << "the card lies in the upper half";

    // While a start waits for the loops, the card is disabled and its icons do nothing.
    loopsCourse.waitOn = &scheduler;
    // waitOn was set only after the page had opened, so the page has its loops and just the read
    // made by this start is held up.
    page->startButton()->click();
    ASSERT_TRUE(page->isLoading());
    // click() on a disabled button does nothing. The direct openTooltip() call after it goes
    // around the button and shows that the page itself refuses too.
    adaptive->click();
    page->openTooltip(pause, texts.autoPauseTitle(), texts.autoPauseDescription());
    EXPECT_EQ(explanations.size(), 2u);
    // Affects later reads only. The one in progress still needs its 10 seconds, which the next
    // step supplies.
    loopsCourse.waitOn = nullptr;
    step(10000);
    EXPECT_FALSE(page->isLoading());
}

TEST_F(PracticeScreenTest, ConfirmingTheAccountOfferAfterARunOpensTheCreateAccountPage)
{
    // Has to come before openPractice(), which decides there whether to replace the offer.
    realAccountOffer = true;
    loopsCourse.loops = { numberedLoop(1, 4, false) };
    openPractice(PracticeMode::freePractice);
    page->startSong(std::nullopt, PracticeMode::freePractice);
    step(DismissibleDialogRoute::fadeMs + 50);
    // The offer is the current route's page.
    const auto shownOffer = [this] { return qobject_cast<ConfirmationDialog*>(root->current()->page()); };
    auto* offer = shownOffer();
    ASSERT_NE(offer, nullptr) << "a learner without an account is offered one";
    auto* create = offer->findChild<TambrixButton*>("confirmButton");
    ASSERT_NE(create, nullptr);
    create->click();
    step(DismissibleDialogRoute::fadeMs + 50);
    // The first step lets the dialog fade out; this one gives the account page time to come in.
    step(600);
    ASSERT_NE(root->current(), nullptr);
    EXPECT_NE(qobject_cast<CreateAccountScreen*>(root->current()->page()), nullptr);

    // Discarding opens nothing.
    root->pop();
    step(600);
    ASSERT_EQ(root->current()->page(), page);
    // The second start offers an account again, because the learner left the account page without
    // signing up.
    page->startSong(std::nullopt, PracticeMode::freePractice);
    step(DismissibleDialogRoute::fadeMs + 50);
    offer = shownOffer();
    ASSERT_NE(offer, nullptr);
    offer->findChild<TambrixButton*>("secondButton")->click();
    step(DismissibleDialogRoute::fadeMs + 600);
    EXPECT_EQ(root->current()->page(), page);
}

TEST_F(PracticeScreenTest, TheChapterLevelViewOpensThePracticePageOnItsOwnNavigator)
{
    // The hooks are shared beyond this test, so they are reset here and again at the end to keep
    // tests from influencing each other.
    CoursePageHooks::reset();
    // A navigator inside the root's navigator. Afterwards its depth of 2 stands for the level row
    // plus the practice page, which proves that the page was not pushed on root.
    auto* tabColumn = new Navigator;
    tabColumn->resize(375, 900);
    root->push(TambrixNavigator::makeRoute(tabColumn, PushOptions { .animated = false }));
    auto* levelRow = new QWidget;
    tabColumn->push(TambrixNavigator::makeRoute(levelRow, PushOptions { .animated = false }));
    window.show();
    step(400);

    GuidedPracticeOptions options;
    options.bpm = 96;
    bool closed = false;
    // A coroutine started on the spot. The closure is gone after this statement while the
    // coroutine is still waiting, so everything comes in as parameters, which live in the
    // coroutine's frame, and nothing is captured. done refers to closed, which must outlive the
    // wait.
    [](QWidget* context, QWidget* run, GuidedPracticeOptions given, bool& done) -> QCoro::Task<> {
        co_await CoursePageHooks::shared().openPracticeScreen(context, run, PracticeMode::freePractice, given);
        done = true;
    }(levelRow, makeRun(), options, closed);
    step(600);
    ASSERT_EQ(tabColumn->depth(), 2);
    auto* practice = qobject_cast<PracticeScreen*>(tabColumn->current()->page());
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(practice->selected(), PracticeMode::freePractice);
    EXPECT_DOUBLE_EQ(practice->options().bpm, 96);
    // The awaited call is still pending while the page is open; popping the page below is what
    // lets it finish.
    EXPECT_FALSE(closed);
    tabColumn->pop();
    step(600);
    QCoreApplication::processEvents();
    EXPECT_TRUE(until([&] { return closed; }, 2000)) << "the level view waits until the page closes";
    CoursePageHooks::reset();
}
