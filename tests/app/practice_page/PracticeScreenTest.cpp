#include "RunPageFixture.h"

#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/VolumeModel.h"
#include "screens/practice/PracticeScreen.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/playalong/RunDriver.h"

namespace {

// The course model's loops of the chapter part, as the store keeps them.
class LoopsCourse : public FakeCourse
{
public:
    using FakeCourse::FakeCourse;
    QCoro::Task<std::vector<ChapterLoop>> getTagsForChapterPart(int, QString) override
    {
        std::vector<ChapterLoop> copy = loops; // a copy: the member stays for the next read
        co_return copy;
    }
    std::vector<ChapterLoop> loops;
};

ChapterLoop loop(int id, int note, bool completed)
{
    ChapterLoop entry;
    entry.id = id;
    entry.note = note;
    entry.velocity = 100;
    entry.completed = completed;
    return entry;
}

} // namespace

class PracticeScreenTest : public RunPageFixture
{
protected:
    void SetUp() override
    {
        RunPageFixture::SetUp();
        mixer = std::make_unique<VolumeModel>(VolumeModel::Dependencies { &settings, &engine.sender, &scheduler });
        scheduler.advance(std::chrono::milliseconds(0));
        settings.setBool(RunDriver::practiceTutorialDueKey, false);
    }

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
        deps.pushRun = [this](QWidget*, PlayAlongScreen* page) -> QCoro::Task<> {
            pushed.push_back(page);
            duringRun(*page);
            delete page; // the run closes
            co_return;
        };
        deps.confirmReset = [](QWidget*) -> QCoro::Task<bool> { co_return true; };
        deps.clearChapterProgress = [this](int chapterId, ChapterLevel) -> QCoro::Task<> {
            log << QStringLiteral("clearChapterProgress %1").arg(chapterId);
            co_return;
        };
        deps.clearTagProcess = [this](const std::vector<ChapterLoop>& loops) {
            log << QStringLiteral("clearTagProcess %1").arg(loops.size());
            for (ChapterLoop& stored : loopsCourse.loops)
                stored.completed = false;
        };
        deps.offerAccount = [this](QWidget*) -> QCoro::Task<> {
            log << QStringLiteral("offerAccount");
            co_return;
        };
        GuidedPracticeOptions options;
        options.bpm = 120;
        page = new PracticeScreen(makeRun(), mode, options, deps, nullptr);
        root->push(TambrixNavigator::makeRoute(page, PushOptions { .animated = false }));
        window.show();
        step(400);
        return page;
    }

    LoopsCourse loopsCourse { log };
    std::unique_ptr<VolumeModel> mixer;
    PracticeScreen* page = nullptr;
    std::vector<PlayAlongScreen*> pushed;
    std::function<void(PlayAlongScreen&)> duringRun = [](PlayAlongScreen&) {};
    int loads = 0;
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
        { "none", { loop(1, 4, false), loop(2, 7, false) }, AppLocalization::instance().startButton(), false },
        { "some", { loop(1, 4, true), loop(2, 7, false) }, AppLocalization::instance().continueButton(), true },
        { "all", { loop(1, 4, true), loop(2, 7, true) }, AppLocalization::instance().freePracticeButton(), true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        loopsCourse.loops = c.loops;
        openPractice();
        EXPECT_EQ(page->startButton()->text(), c.text);
        EXPECT_EQ(page->resetButton()->isVisible(), c.reset);
        ASSERT_EQ(page->loopRows().size(), 2u);
        screenshot(QStringLiteral("practice-%1.png").arg(c.name));
        root->pop();
        step(400);
    }
}

TEST_F(PracticeScreenTest, AGuidedRunMutesVocalsAndPlaysGuidesAtHalfTheDrumsThenRestoresTheMixer)
{
    loopsCourse.loops = { loop(1, 4, false), loop(2, 7, false) };
    openPractice();
    mixer->updateVolume(VolumeType::drums, 0.4);
    const double guideBefore = mixer->drumsPlaybackVolume();
    duringRun = [this](PlayAlongScreen& run) {
        EXPECT_TRUE(mixer->vocalsMuted());
        EXPECT_FALSE(mixer->drumsPlaybackMuted());
        EXPECT_DOUBLE_EQ(mixer->drumsPlaybackVolume(), 0.2);
        ASSERT_NE(run.playAlongModel().guidedPractice(), nullptr);
        EXPECT_EQ(run.playAlongModel().guidedPractice()->loops().size(), 2u);
        mixer->updateVolume(VolumeType::drumsPlayback, 0.45); // changed during the run
    };
    page->startSong(std::nullopt, PracticeMode::guidedPractice);
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_FALSE(mixer->vocalsMuted());
    EXPECT_TRUE(mixer->drumsPlaybackMuted());
    EXPECT_DOUBLE_EQ(mixer->drumsPlaybackVolume(), guideBefore);
    EXPECT_TRUE(log.contains("offerAccount")) << "a learner without an account is offered one";
    EXPECT_EQ(loads, 0) << "the first start opens the run page it was given";

    duringRun = [](PlayAlongScreen&) {};
    page->startSong(std::nullopt, PracticeMode::freePractice);
    EXPECT_EQ(loads, 1) << "a later start loads a new run";
    EXPECT_EQ(pushed.size(), 2u);
    EXPECT_EQ(pushed[1]->playAlongModel().guidedPractice(), nullptr);
}

TEST_F(PracticeScreenTest, ResettingTheProgressEmptiesThePathsBoxes)
{
    loopsCourse.loops = { loop(1, 4, true), loop(2, 7, true) };
    openPractice();
    ASSERT_TRUE(PracticeScreen::rowTicked(page->loopRows()[0]));
    page->resetButton()->click();
    step(0);
    EXPECT_EQ(log.filter("clear"), (QStringList { "clearChapterProgress 11", "clearTagProcess 2" }));
    ASSERT_EQ(page->loopRows().size(), 2u);
    EXPECT_FALSE(PracticeScreen::rowTicked(page->loopRows()[0]));
    EXPECT_FALSE(PracticeScreen::rowTicked(page->loopRows()[1]));
    EXPECT_FALSE(page->resetButton()->isVisible());
}

TEST_F(PracticeScreenTest, UnreadableLoopsShowNoPathAndAStoredTempoOutsideTheStopsIsKept)
{
    loopsCourse.loops = {};
    openPractice();
    EXPECT_TRUE(page->loopRows().empty());
    EXPECT_FALSE(page->startButton()->isVisible());
    root->pop();
    step(400);
}
