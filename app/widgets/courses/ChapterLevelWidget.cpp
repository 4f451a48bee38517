/*
 * Builds one level's page and carries a run from the button press to the restoring of the kit. The
 * constructor creates one of two sets of children, for the tutorial or for other courses, and
 * refresh() switches them between idle and loading when the loading model changes. playSong() is
 * the coroutine behind the buttons: it has CoursePageHooks prepare the run, opens the matching
 * screen and waits for it. The page may be deleted during a wait, so the coroutine works from
 * local copies and a guarded pointer.
 */
#include "ChapterLevelWidget.h"

#include "AppLocalizations.h"
#include "ChapterDrumHeadWidget.h"
#include "HighscoreChapterWidget.h"
#include "LevelLoadingBar.h"
#include "models/provider/SongLoadingModel.h"
#include "models/run/GuidedPracticeOptions.h"
#include "screens/courses/CoursePageHooks.h"
#include "services/api/CourseAddresses.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixButton.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

ChapterLevelWidget::ChapterLevelWidget(Course shownCourse, Chapter shownChapter, ChapterLevel level, Leaderboard leaderboard,
    Models shared, QWidget* parent)
    : QWidget(parent), course(std::move(shownCourse)), chapter(std::move(shownChapter)), shownLevel(level), models(shared)
{
    setObjectName(QStringLiteral("ChapterLevelWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    CoursePageHooks& hooks = CoursePageHooks::shared();
    // The challenging level is rewarded with a drum head, earned when the field is exactly 1; the
    // other two show their own count of tension rods.
    if (level == ChapterLevel::challenging)
        rewardView = new ChapterDrumHeadWidget(CourseAddresses::chapterCoverArt(chapter), chapter.earnedDrumHead == 1, this);
    else
        rewardView = hooks.tensionRodsRating(this, level == ChapterLevel::basic ? chapter.earnedBasicTensionRods : chapter.earnedModerateTensionRods);
    column->addWidget(rewardView, 0, Qt::AlignHCenter);

    const AppLocalizations& t = localizations();
    // Only one branch's members are set: in the tutorial start exists while the button row, hint,
    // bar and leaderboard stay null, and the leaderboard argument goes unused. refresh() and
    // setLeaderboard() depend on this.
    if (tutorial())
    {
        TambrixButton::Options options;
        options.style = TambrixButtonStyle::primary;
        options.size = TambrixButtonSize::small;
        options.title = t.startButton();
        options.onPressed = [this] { playSong(PlayAlongMode::performance); };
        start = new TambrixButton(options, this);
        start->setObjectName(QStringLiteral("startButton"));
        column->addSpacing(16);
        column->addWidget(start, 0, Qt::AlignHCenter);
        column->addStretch(1);
    }
    else
    {
        buttons = new QWidget(this);
        auto* row = new QHBoxLayout(buttons);
        row->setContentsMargins(16, 0, 16, 0);
        row->setSpacing(16);
        TambrixButton::Options practiceOptions;
        practiceOptions.style = TambrixButtonStyle::primaryGreen;
        practiceOptions.title = t.practiceButton();
        practiceOptions.onPressed = [this] { playSong(PlayAlongMode::practice); };
        practice = new TambrixButton(practiceOptions, buttons);
        practice->setObjectName(QStringLiteral("practiceButton"));
        TambrixButton::Options performOptions;
        performOptions.style = TambrixButtonStyle::primary;
        performOptions.title = t.performButton();
        performOptions.onPressed = [this] { playSong(PlayAlongMode::performance); };
        perform = new TambrixButton(performOptions, buttons);
        perform->setObjectName(QStringLiteral("performButton"));
        row->addWidget(practice, 1);
        row->addWidget(perform, 1);
        column->addWidget(buttons);

        // The hint scrolls when it is longer than its box.
        auto* hintBox = new QScrollArea(this);
        hintBox->setFrameShape(QFrame::NoFrame);
        hintBox->setFixedHeight(52);
        hintBox->setWidgetResizable(true);
        hintBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        hintBox->setStyleSheet(QStringLiteral("background: transparent;"));
        hint = new StyledText(t.practiceExplanationTitle(), Theme::text(Theme::TextRole::bodyMedium), hintBox);
        hint->setWordWrap(true);
        hint->setAlignment(Qt::AlignHCenter);
        hintBox->setWidget(hint);
        column->addWidget(hintBox);
        hintArea = hintBox;

        highscores = new HighscoreChapterWidget(course, chapter, level, std::move(leaderboard), models.user, this);
        column->addWidget(highscores);

        bar = new LevelLoadingBar(models.loading, this);
        column->addWidget(bar, 0, Qt::AlignHCenter);
        column->addStretch(1);
    }
    if (models.loading)
        connect(models.loading, &SongLoadingModel::changed, this, &ChapterLevelWidget::refresh);
    // A run may already be loading when the page is built, so the first state is read from the
    // model and not assumed idle.
    refresh();
}

SettingsStore& ChapterLevelWidget::store() const
{
    return models.settings != nullptr ? *models.settings : SettingsStore::instance();
}

bool ChapterLevelWidget::loadingShown() const
{
    // A progress of 0 still counts as loading; only a missing value or a missing model means idle.
    return models.loading != nullptr && models.loading->loadingProgress().has_value();
}

void ChapterLevelWidget::setLeaderboard(Leaderboard leaderboard)
{
    if (highscores)
        highscores->setLeaderboard(std::move(leaderboard));
}

void ChapterLevelWidget::refresh()
{
    const bool loading = loadingShown();
    // The tutorial has no bar to show, so its button stays in place and is merely disabled.
    if (start)
    {
        start->setButtonEnabled(!loading);
        return;
    }
    buttons->setVisible(!loading);
    hintArea->setVisible(!loading);
    highscores->setVisible(!loading);
    bar->setVisible(loading);
    // lastMode is empty until playSong() runs on this page, and an empty value does not equal
    // practice, so the bar is then told false.
    bar->setPractice(lastMode == PlayAlongMode::practice);
}

QCoro::Task<> ChapterLevelWidget::playSong(PlayAlongMode mode)
{
    QPointer<ChapterLevelWidget> self(this);
    // Set before refresh(), which passes the mode on to the bar.
    lastMode = mode;
    refresh();
    CoursePageHooks& hooks = CoursePageHooks::shared();
    // Read before loadSong(), since the run's kit takes the place of the user's.
    const int kitPosition = hooks.selectedKitPosition();
    QPointer<SongLoadingModel> loading(models.loading);
    // These copies live in the coroutine's frame, so they stay valid if the page is replaced while
    // the song loads.
    const Course shownCourse = course;
    const Chapter shownChapter = chapter;
    const ChapterLevel level = shownLevel;

    // The run's kit is replaced by the user's again once the run is over, also when the row has gone in
    // the meantime: the kit is the user's, in the store and on the server.
    const auto finish = [loading, kitPosition] {
        // Uses only the captured pointer and number, no member of the page, so it can run after
        // the page is gone.
        CoursePageHooks& after = CoursePageHooks::shared();
        after.clearNoteHighway();
        if (loading)
            loading->songEnded();
        after.stopPlayingSong();
        after.restoreDrumKit(kitPosition);
    };

    QWidget* run = co_await hooks.loadSong(this, mode, shownCourse, shownChapter, level);
    // The page went away during loading, so the run is deleted unopened and the kit is still
    // restored. A null run is fine here, as deleting null does nothing.
    if (!self)
    {
        delete run;
        finish();
        co_return;
    }
    if (run != nullptr)
    {
        if (mode == PlayAlongMode::practice)
        {
            GuidedPracticeOptions options = GuidedPracticeOptions::loadOptions(store(), shownChapter.bpm);
            // A stored 1 picks free practice; a missing entry or another number falls back to
            // guided practice.
            const PracticeMode practiceMode = store().getInt(practiceModeKey).value_or(0) == 1 ? PracticeMode::freePractice : PracticeMode::guidedPractice;
            co_await CoursePageHooks::shared().openPracticeScreen(this, run, practiceMode, options);
        }
        else
        {
            // A performance opens on the application's root navigator; if that is absent or
            // hidden, the run is deleted unopened.
            Navigator* root = NavigatorKeys::applicationKey();
            if (root != nullptr && root->isVisible())
                co_await CoursePageHooks::shared().openRunScreen(root, run);
            else
                delete run;
        }
    }
    // Reached once the opened screen's wait ends, and also when loadSong() gave no run.
    finish();
}
