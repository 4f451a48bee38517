#pragma once

#include "EventLoopWait.h"
#include "FrameFakes.h"
#include "LocalizationScope.h"
#include "RunModelsFixture.h"
#include "screens/playalong/PlayAlongScreen.h"
#include "screens/playalong/PlayAlongScreenHooks.h"
#include "utils/AppLocalization.h"
#include "utils/SchedulerDelay.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"

#include <QDir>
#include <QVBoxLayout>

#include <stdexcept>

// A run page on a root navigator in a 1440 × 900 window with the catalogue, its models on the recording
// engine and a manual scheduler (the column and overlay animations step with it), and every piece of other
// parts of the application replaced by a recording hook.
class RunPageFixture : public RunModelsFixture
{
protected:
    void SetUp() override
    {
        Theme::registerFonts();
        Scheduler::setShared(&scheduler);
        window.resize(1440, 900);
        new LocalizationScope(&window, { "en-US" });
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        root = new Navigator(&window);
        layout->addWidget(root);
        AppLocalization::setApplicationRoot(root);
        NavigatorKeys::applicationKey() = root;

        PlayAlongScreenHooks hooks;
        hooks.tutorialDialog = [this](RunTutorialDialog kind, QWidget*) -> QCoro::Task<> {
            dialogs.push_back(kind);
            log << QStringLiteral("dialog %1").arg(int(kind));
            co_return;
        };
        hooks.summaryScreen = [this](NoteHighwaySummary summary, std::optional<std::vector<ChapterProgressResponse>> points) {
            log << QStringLiteral("summary %1").arg(points ? QString::number(points->size()) : QStringLiteral("none"));
            auto* page = new QWidget;
            page->setObjectName("summaryPage");
            shownSummary = std::move(summary);
            return page;
        };
        PlayAlongScreenHooks::shared() = std::move(hooks);
    }
    void TearDown() override
    {
        window.hide();
        delete root;
        runOutPendingWork();
        PlayAlongScreenHooks::shared() = {};
        NavigatorKeys::applicationKey() = nullptr;
        AppLocalization::setApplicationRoot(nullptr);
        Scheduler::setShared(nullptr);
    }

    // A closed page's coroutines may still wait on the manual scheduler (count-ins, tutorial pauses) or on
    // posted replies: they run to their end here, as they would with real time, instead of being abandoned
    // with their frames when the scheduler goes.
    void runOutPendingWork()
    {
        tambrix::test::deliverPostedWork();
        for (int round = 0; round < 8 && scheduler.pendingCount() > 0; ++round)
        {
            scheduler.advance(std::chrono::hours(2));
            tambrix::test::deliverPostedWork();
        }
    }

    PlayAlongScreen::Dependencies dependencies()
    {
        PlayAlongScreen::Dependencies deps;
        deps.settings = &settings;
        deps.sender = &engine.sender;
        deps.scheduler = &scheduler;
        deps.verifiedUser = [this] { return verified; };
        deps.course = [this] { return &course; };
        deps.notes = [this] { return &notes; };
        deps.sensors = [] { return ConnectedSensors {}; };
        deps.sensorsModel = [this] { return &sensors; };
        deps.fetchChapterProgress = [this](int chapterId, ChapterLevel level) -> QCoro::Task<std::vector<ChapterProgressResponse>> {
            log << QStringLiteral("fetchChapterProgress %1 %2").arg(chapterId).arg(int(level));
            if (progressFails)
                throw std::runtime_error("network-issue");
            if (progressHangs)
                co_await SchedulerDelay { scheduler, std::chrono::hours(1) };
            co_return std::vector<ChapterProgressResponse>(2);
        };
        return deps;
    }

    // Creates the run and pushes its page on the root; the first frame is awaited.
    PlayAlongScreen* open(PlayAlongMode mode, ChapterLevel level = ChapterLevel::basic)
    {
        createRun(mode, 16, level);
        screen = new PlayAlongScreen(std::move(playback), std::move(duration), std::move(run), [this] { ++resets; },
            nullptr, dependencies());
        return pushScreen();
    }

    PlayAlongScreen* pushScreen()
    {
        root->push(TambrixNavigator::makeRoute(screen, PushOptions { .animated = false }));
        window.show();
        step(400); // the route arrives
        return screen;
    }

    // The engine's position report to the page's models.
    void reportOnPage(double position)
    {
        const SongTimes times { position, screen->durationModel().duration(), 0, 0 };
        screen->playbackModel().timeUpdated(times);
        screen->durationModel().timeUpdated(times, nullptr, &screen->playAlongModel(), &screen->playbackModel(), nullptr, nullptr);
    }

    // Lets the frame clock run until the condition holds.
    static bool until(const std::function<bool()>& condition, int ms = 3000)
    {
        return tambrix::test::runEventLoopUntil(condition, ms);
    }

    void step(int ms)
    {
        for (int i = 0; i < ms; i += 16)
            scheduler.advance(std::chrono::milliseconds(std::min(16, ms - i)));
        QCoreApplication::processEvents();
    }

    QImage screenshot(const QString& name)
    {
        QCoreApplication::processEvents();
        const QImage shot = window.grab().toImage();
        QDir().mkpath(QStringLiteral("artefacts"));
        shot.save(QStringLiteral("artefacts/") + name);
        return shot;
    }

    QWidget window;
    Navigator* root = nullptr;
    PlayAlongScreen* screen = nullptr;
    FrameLog log;
    FakeCourse course { log };
    FakeNotes notes;
    FakeSensors sensors; // two inputs listed
    bool verified = false;
    bool progressFails = false;
    bool progressHangs = false;
    int resets = 0;
    std::vector<RunTutorialDialog> dialogs;
    std::optional<NoteHighwaySummary> shownSummary;
};
