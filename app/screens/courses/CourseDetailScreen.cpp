/*
 * Shows one course as a fixed header row over a scrolling column of description, chapter items and
 * key panel, with a pop-up laid over both. State lives in the shared course model and a few page
 * fields, and refresh() pushes both into the child widgets and lays them out again, so code that
 * changes a field calls it afterwards. A tap selects the chapter in the model, scrolls to it,
 * opens the pop-up and then runs any tutorial still due. After a run, a flag in the model starts
 * the reward sequence, which works from copies of the selection and the pending totals. The
 * coroutines can outlive the page, so they test a QPointer to it after a wait before touching
 * members.
 */
#include "CourseDetailScreen.h"

#include "AppLocalizations.h"
#include "CoursePageHooks.h"
#include "EarnedAchievementScreen.h"
#include "models/classes/ChapterLockRules.h"
#include "models/provider/CourseModel.h"
#include "models/provider/Providers.h"
#include "models/provider/SampleModel.h"
#include "models/provider/SongLoadingModel.h"
#include "models/provider/UserModel.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/services/CoursesApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "utils/Scheduler.h"
#include "utils/SchedulerDelay.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/HeroDialogRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"
#include "widgets/courses/ChapterItemWidget.h"
#include "widgets/courses/ChapterPopoverFrame.h"
#include "utils/navigation/OutsideClickWatcher.h"
#include "widgets/courses/ChapterPopoverWidget.h"
#include "widgets/courses/ChapterProgressWidget.h"
#include "widgets/courses/DrumHeadWidget.h"
#include "widgets/courses/DrumKeyBottomWidget.h"
#include "widgets/courses/TooltipWidget.h"

#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

constexpr int side = 16;
constexpr int headerTop = 16;
constexpr int headerHeight = 24;
constexpr int lineGap = 16;

// Returns null both before the registry is installed and when it lacks the model. The two tests
// run in this order because shared() is reached only once isInstalled() has answered yes.
template <class Model>
Model* registryModel()
{
    if (!Providers::isInstalled() || !Providers::shared().offers<Model>())
        return nullptr;
    return &Providers::shared().read<Model>();
}

} // namespace

// The settings pointer stays null here, which makes store() fall back to the process-wide
// instance.
CourseDetailScreen::Models CourseDetailScreen::sharedModels()
{
    Models models;
    models.courses = registryModel<CourseModel>();
    models.samples = registryModel<SampleModel>();
    models.loading = registryModel<SongLoadingModel>();
    models.user = registryModel<UserModel>();
    return models;
}

// Throws std::logic_error without a course model, before any widget is created. The start chapter
// and level are just stored here and acted on later by openAtStart().
CourseDetailScreen::CourseDetailScreen(Course course, std::vector<Tooltip> shownTooltips, std::optional<int> chapterIndex,
    std::optional<QString> levelName, Models shared, QWidget* parent)
    : QWidget(parent), shownCourse(std::move(course)), tooltips(std::move(shownTooltips)), startIndex(chapterIndex),
      startLevel(std::move(levelName)), models(shared)
{
    setObjectName(QStringLiteral("CourseDetailScreen"));
    if (models.courses == nullptr)
        throw std::logic_error("the course page needs the course model");
    // Without the shared preview state the page keeps its own, so one preview still plays at a time.
    if (models.samples == nullptr)
    {
        ownSamples = std::make_unique<SampleModel>();
        models.samples = ownSamples.get();
    }

    body = new QWidget();
    PageScaffold::Options options;
    options.title = shownCourse.title;
    options.heroTag = shownCourse.title;
    options.backgroundColor = QColor(0xFFEFEFEF);
    options.child = body;
    frame = new PageScaffold(options, this);

    headerTitle = new QLabel(body);
    headerTitle->setTextFormat(Qt::PlainText);
    const TextStyle headerStyle = Theme::text(Theme::TextRole::titleMedium).heavier();
    headerTitle->setFont(headerStyle.font());
    headerTitle->setStyleSheet(QStringLiteral("color: %1;").arg(headerStyle.color.name()));
    // The settings pointer is handed over as it is and may be null, because the fallback in
    // store() is not applied to it. The same holds for the pop-up's models below.
    progressView = new ChapterProgressWidget(shownCourse, [this](bool rods, QWidget* anchor) {
        CoursePageHooks::shared().showAchievementTutorial(this, rods, anchor);
    }, models.settings, body);
    line = new QWidget(body);
    line->setStyleSheet(QStringLiteral("background: #C9C9C9;"));

    scroll = new QScrollArea(body);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }"));
    column = new QWidget();
    scroll->setWidget(column);
    descriptionView = new TooltipWidget(tooltips, shownCourse.description, true, column);
    keyPanel = new DrumKeyBottomWidget(column);

    // Over the whole page below the pop-up: while it is open a tap anywhere else closes it.
    outsideLayer = new QWidget(body);
    outsideLayer->setObjectName(QStringLiteral("popoverTapLayer"));
    outsideLayer->installEventFilter(this);
    // The body is watched as well because its size is set through the scaffold, so it can change
    // at another moment than the page's own resizeEvent().
    body->installEventFilter(this);
    outsideLayer->hide();

    ChapterPopoverWidget::Models popoverModels { models.courses, models.loading, models.user, models.settings };
    popoverContent = new ChapterPopoverWidget(popoverModels, body);
    popoverPanel = new ChapterPopoverFrame(popoverContent, body);

    scrollTween = new Tween(scrollMs, this);
    connect(scrollTween, &Tween::valueChanged, this, [this] {
        // Blends from the start to the target along the eased curve: from 100 to 500 with an eased
        // t of 0.5 gives 300. The scroll bar clamps values outside its range, so the range has to
        // be large enough before the tween starts.
        const double t = scrollTween->curved(Curves::easeOut());
        scroll->verticalScrollBar()->setValue(int(std::lround(scrollFrom + (scrollTo - scrollFrom) * t)));
    });

    connect(models.courses, &CourseModel::changed, this, &CourseDetailScreen::modelChanged);
    refresh();
    layoutKnown = true;
    // After the first frame: the chapter and level a link asked for.
    QPointer<CourseDetailScreen> self(this);
    // A zero delay lets the constructor return and the caller place the page before anything
    // opens. The page may be gone by then, hence the guarded pointer.
    Scheduler::shared().schedule(std::chrono::milliseconds(0), this, [self] {
        if (self)
            self->openAtStart();
    });
}

CourseDetailScreen::~CourseDetailScreen()
{
    // Passes false so that no notification goes out while the page is being torn down. The page's
    // own sample model, if it has one, is still alive here, since members are destroyed after this
    // body.
    stopPreview(false);
}

SettingsStore& CourseDetailScreen::store() const
{
    return models.settings != nullptr ? *models.settings : SettingsStore::instance();
}

QString CourseDetailScreen::chaptersTitle() const
{
    const int count = int(models.courses->chapters().size());
    return count == 1 ? localizations().oneChapterTitle() : localizations().multipleChapterTitle(count);
}

// The width is kept at 1 or more because the column can still have no width before the first
// layout.
int CourseDetailScreen::descriptionHeight() const
{
    return descriptionView->heightForWidth(std::max(1, column->width()));
}

// Repeats the sum that layoutPath() builds up step by step, so a change to one must be made in the
// other. Opening the extra space adds 500 - 32 = 468 pixels.
int CourseDetailScreen::pathHeight() const
{
    return 16 + descriptionHeight() + descriptionGap + int(chapterItems.size()) * ChapterItemWidget::itemHeight
        + keyPanel->heightForWidth(std::max(1, column->width())) + (extraSpace ? extraEndSpace : endSpace);
}

void CourseDetailScreen::modelChanged()
{
    if (models.courses->pendingSongEnd)
    {
        // Cleared before the delay starts, so further change signals during those 300 ms do not
        // queue a second reward sequence. The task returned by drawAchievements() is dropped on
        // purpose: a QCoro task starts at once and runs on without its handle.
        models.courses->pendingSongEnd = false;
        QPointer<CourseDetailScreen> self(this);
        Scheduler::shared().schedule(std::chrono::milliseconds(rewardDelayMs), this, [self] {
            if (self)
                self->drawAchievements();
        });
    }
    refresh();
}

void CourseDetailScreen::refresh()
{
    const std::vector<Chapter>& chapters = models.courses->chapters();
    // The segment stops being the unlock animation's once the chapter after it holds its moderate rods.
    if (unlockIndex)
    {
        // The index can be -1, when the first chapter is the one being opened; next is then 0 and
        // the test looks at that chapter.
        const size_t next = size_t(*unlockIndex + 1);
        if (next < chapters.size() && chapters[next].earnedModerateTensionRods >= ChapterLockRules::rodThreshold)
            unlockIndex.reset();
    }
    headerTitle->setText(chaptersTitle());
    // The counters prefer the model's entry for this course, which can hold newer totals than the
    // copy given to the constructor. That copy is the fallback when the list has no such id, and
    // it is not updated here.
    Course listed = shownCourse;
    for (const Course& entry : models.courses->courses())
        if (entry.id == shownCourse.id)
            listed = entry;
    progressView->setCourse(listed);

    // The items follow the chapter list: changed in place, added or removed at the end.
    while (chapterItems.size() > chapters.size())
    {
        delete chapterItems.back();
        chapterItems.pop_back();
    }
    for (size_t i = 0; i < chapters.size(); ++i)
    {
        // Items are matched to chapters by position and not by id, so a reordered list reuses the
        // widgets with new inputs.
        ChapterItemWidget::Inputs inputs { shownCourse, chapters, int(i), unlockIndex };
        if (i < chapterItems.size())
        {
            chapterItems[i]->setInputs(std::move(inputs));
            continue;
        }
        auto* item = new ChapterItemWidget(std::move(inputs), *models.samples, column, [this](int index) { tapChapter(index); });
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        item->show();
        chapterItems.push_back(item);
    }
    keyPanel->refresh(models.courses->courses(), chapters);

    ChapterPopoverWidget::Inputs inputs;
    inputs.course = shownCourse;
    // With an empty list, or an index past its end, the pop-up gets a default chapter instead of
    // an out-of-range read.
    if (size_t(openIndex) < chapters.size())
        inputs.chapter = chapters[size_t(openIndex)];
    inputs.chapterIndex = openIndex;
    inputs.chapterLocked = models.courses->chapterLocked;
    inputs.initialLevel = chosenLevel;
    popoverContent->setInputs(std::move(inputs));
    popoverContent->setOpen(isPopoverOpen);
    popoverPanel->setChapterIndex(openIndex);
    popoverPanel->setOpen(isPopoverOpen);
    outsideLayer->setVisible(isPopoverOpen);
    // The layer covers this page only; a click in the rest of the window (the free-play pane) closes too.
    if (isPopoverOpen && outsideWatcher.isNull())
        outsideWatcher = new OutsideClickWatcher(this, body, [this] {
            closePopover();
            return true;
        });
    else if (!isPopoverOpen && !outsideWatcher.isNull())
    {
        // This can run inside the watcher's own callback, through closePopover() and refresh(). It
        // is therefore stopped now but deleted later, since deleting it at once would destroy the
        // object whose callback is still running.
        outsideWatcher->stop();
        outsideWatcher->deleteLater();
    }
    layoutPath();
    placePopover();
}

// Stacks description, items and key panel from top to bottom with a running y, then gives the
// column the final height. Positions depend on the width alone, so it can be repeated at any time.
void CourseDetailScreen::layoutPath()
{
    // From the scroll area's own size: its viewport is resized only once a hidden page is shown, and a path
    // laid out before then would keep the viewport's first width.
    const int w = std::max(1, scroll->maximumViewportSize().width());
    // The column's width first (the heights depend on it), at its old height so that the scroll stays.
    column->resize(w, column->height());
    int y = 16;
    const int descriptionH = descriptionView->heightForWidth(w);
    descriptionView->setGeometry(0, y, w, descriptionH);
    y += descriptionH + descriptionGap;
    for (ChapterItemWidget* item : chapterItems)
    {
        item->setGeometry(0, y, w, ChapterItemWidget::itemHeight);
        y += ChapterItemWidget::itemHeight;
    }
    const int keysH = keyPanel->heightForWidth(w);
    keyPanel->setGeometry(0, y, w, keysH);
    y += keysH + (extraSpace ? extraEndSpace : endSpace);
    column->resize(w, y);
    for (ChapterItemWidget* item : chapterItems)
        if (item->drumHead())
            item->drumHead()->raise();
}

// Caps the panel at the room left in the body: with a height of 800 that is 800 - 172 - 16 = 612,
// and a very low body still yields 120. The layer is raised before the panel, because the other
// order would let the layer take the taps meant for the pop-up.
void CourseDetailScreen::placePopover()
{
    const int w = body->width();
    const int panelHeight = int(PopoverPainter::arrowHeight) + popoverContent->contentHeight();
    const int room = std::max(120, body->height() - popoverTop - 16);
    popoverPanel->setPanelGeometry(QRect(side, popoverTop, std::max(0, w - 2 * side), std::min(panelHeight, room)));
    outsideLayer->setGeometry(body->rect());
    outsideLayer->raise();
    popoverPanel->raise();
}

void CourseDetailScreen::resizeEvent(QResizeEvent*)
{
    frame->setGeometry(rect());
    layoutBody();
}

// The row adds up to 16 + 24 + 16 = 56, where the one-pixel line sits, and the scroll area starts
// at 57. In a body 400 wide the counters run from 200 to 384, which leaves the 16-pixel margin on
// the right. The clamps to 0 keep narrow bodies from giving negative sizes.
void CourseDetailScreen::layoutBody()
{
    const int w = body->width();
    headerTitle->setGeometry(side, headerTop + 1, w / 2, headerHeight);
    // The counters stand at the right end of the row's right half.
    progressView->setGeometry(w / 2, headerTop, std::max(0, w / 2 - side), headerHeight + 2);
    const int lineY = headerTop + headerHeight + lineGap;
    line->setGeometry(side, lineY, std::max(0, w - 2 * side), 1);
    scroll->setGeometry(side, lineY + 1, std::max(0, w - 2 * side), std::max(0, body->height() - lineY - 1));
    layoutPath();
    placePopover();
}

bool CourseDetailScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == body && event->type() == QEvent::Resize)
        layoutBody();
    if (watched == outsideLayer)
    {
        switch (event->type())
        {
        // Press and double-click are swallowed so that they do not travel on to the widgets
        // behind. Closing waits for the release, so the whole click is spent on the layer.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::MouseButtonRelease:
            closePopover();
            return true;
        case QEvent::Wheel: return true; // the path does not scroll under the open pop-up
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The open index and the chosen level are kept, so the pop-up still has its content while closing.
// Dropping the extra space shortens the column, and the scroll bar then clamps to the shorter
// range. Calling it while already closed just refreshes.
void CourseDetailScreen::closePopover()
{
    isPopoverOpen = false;
    extraSpace = false;
    refresh();
}

void CourseDetailScreen::stopPreview(bool notify)
{
    SampleModel* samples = models.samples;
    // A preview that is still loading counts as well, because it would otherwise start after the
    // page had moved on. With neither state set the song is left alone, as it may not belong to a
    // preview.
    if (samples == nullptr || (!samples->playingIndex() && !samples->loadingIndex()))
        return;
    CoursePageHooks::shared().stopSong();
    samples->endPlaying(notify);
}

// The index must be valid, which both callers check first. The model receives a copy of the
// chapter, and drawAchievements() later measures new rods against the counts in that copy. The
// lock flag is passed to the pop-up by the next refresh().
void CourseDetailScreen::selectChapter(int index)
{
    const std::vector<Chapter>& chapters = models.courses->chapters();
    models.courses->selectedChapter = chapters[size_t(index)];
    models.courses->selectedChapterIndex = index;
    models.courses->chapterLocked = ChapterLockRules::chapterLocked(chapters, size_t(index));
}

void CourseDetailScreen::tapChapter(int index)
{
    if (index < 0 || size_t(index) >= models.courses->chapters().size())
        return;
    // The preview ends before the selection changes, and the selection is written before
    // showPopover(), whose refresh reads the lock state from the model.
    stopPreview(true);
    selectChapter(index);
    showPopover(index);
}

// Needs both a chapter and a level; with either one missing the page simply stays on its path.
void CourseDetailScreen::openAtStart()
{
    if (!startIndex || !startLevel || !layoutKnown)
        return;
    // An unknown level or a chapter outside the list opens nothing.
    const std::optional<ChapterLevel> level = chapterLevelMatching(*startLevel);
    if (!level || *startIndex < 0 || size_t(*startIndex) >= models.courses->chapters().size())
    {
        qWarning() << "Course page: nothing to open for chapter" << *startIndex << "and level" << *startLevel;
        return;
    }
    // Set before the pop-up opens, because the refresh there passes it on as the initial level and
    // walkThrough() skips the practice tutorial for a level other than basic.
    chosenLevel = level;
    stopPreview(true);
    selectChapter(*startIndex);
    showPopover(*startIndex);
}

// The index is not checked here, so callers must pass one from the chapter list. The task finishes
// only after any tutorial dialogs have closed.
QCoro::Task<> CourseDetailScreen::showPopover(int index)
{
    QPointer<CourseDetailScreen> self(this);
    AnalyticsSink::shared().logEvent(QStringLiteral("chapter_tapped"),
        { { QStringLiteral("course"), shownCourse.title }, { QStringLiteral("chapter"), index } });
    // The longer end space comes first, since without it the last chapters could not scroll far
    // enough up and the scroll bar would clamp the target.
    extraSpace = true;
    layoutPath();
    // Leaves out the column's 16-pixel top padding, so the chosen item ends 16 pixels below the
    // top of the scroll area. Each chapter thus stops at the same height, 57 + 16 = 73 in the
    // body, which is why the pop-up can use the fixed top of 172.
    const int target = index * ChapterItemWidget::itemHeight + descriptionGap + descriptionHeight();
    scrollFrom = scroll->verticalScrollBar()->value();
    scrollTo = target;
    scrollTween->setValue(0);
    scrollTween->animateTo(1, scrollMs);
    co_await SchedulerDelay { Scheduler::shared(), std::chrono::milliseconds(scrollMs) };
    if (!self)
        co_return;
    // The delay and the tween run on separate clocks, so the last step may still be due. Stopping
    // it and setting the target makes the position exact before the pop-up appears.
    scrollTween->stop();
    scroll->verticalScrollBar()->setValue(target);
    isPopoverOpen = true;
    openIndex = index;
    refresh();
    co_await walkThrough();
}

QWidget* CourseDetailScreen::bubbleContext()
{
    Navigator* root = NavigatorKeys::applicationKey();
    return root != nullptr ? static_cast<QWidget*>(root) : this;
}

// Runs one of two introductions, each shown once per settings store. A key that was never stored
// does not equal true and so counts as not shown.
QCoro::Task<> CourseDetailScreen::walkThrough()
{
    QPointer<CourseDetailScreen> self(this);
    CoursePageHooks& hooks = CoursePageHooks::shared();
    if (shownCourse.isTutorial == 1)
    {
        if (store().getBool(gettingStartedShownKey) == true || shownCourse.earnedTensionRods != 0)
            co_return;
        // Stored before the first dialog, so opening another chapter or leaving halfway does not
        // start the series again.
        store().setBool(gettingStartedShownKey, true);
        for (ChapterLevel level : { ChapterLevel::basic, ChapterLevel::moderate, ChapterLevel::challenging })
        {
            // The level is set and refreshed before its dialog, so the pop-up behind already shows
            // the difficulty being explained.
            chosenLevel = level;
            refresh();
            co_await hooks.showDifficultyDialog(bubbleContext(), level);
            if (!self)
                co_return;
        }
        co_await hooks.showInfoDialog(bubbleContext());
        if (!self)
            co_return;
        chosenLevel = ChapterLevel::basic;
        refresh();
        co_return;
    }
    // No chosen level counts as basic here, so a plain tap on a chapter can bring up the practice
    // dialog.
    if (store().getBool(courseTutorialShownKey) == true || (chosenLevel && *chosenLevel != ChapterLevel::basic))
        co_return;
    store().setBool(courseTutorialShownKey, true);
    co_await hooks.showPracticeDialog(bubbleContext());
    if (!self)
        co_return;
    co_await hooks.showPerformDialog(bubbleContext());
}

// Shows rods, drum head, keys and chapter unlock in that order, each waiting for the one before to
// close. Course data is fetched meanwhile, and the chapters are reloaded at the end.
QCoro::Task<> CourseDetailScreen::drawAchievements()
{
    QPointer<CourseDetailScreen> self(this);
    CourseModel* model = models.courses;
    QPointer<Navigator> root = NavigatorKeys::applicationKey().data();
    const std::optional<Chapter> chapter = model->selectedChapter;
    const std::optional<ChapterLevel> level = model->selectedLevel;
    const std::optional<int> index = model->selectedChapterIndex;
    // Returning here leaves the pending rewards in the model untouched.
    if (!chapter || !level || !index || !root)
        co_return;
    const std::optional<ChapterLevel> tutorialLevel = shownCourse.isTutorial == 1 ? level : std::nullopt;
    // Copied before the first wait. Each pending field is then cleared just before its own step,
    // so a sequence that stops early keeps the later ones in the model.
    const std::optional<int> rods = model->pendingTensionRods;
    const bool head = model->pendingDrumHead;
    const std::optional<int> keys = model->pendingDrumKeys;
    const bool unlock = model->pendingChapterUnlock;

    isPopoverOpen = false;
    extraSpace = false;
    refresh();

    const auto courseKeys = [model, this] {
        for (const Course& entry : model->courses())
            if (entry.id == shownCourse.id)
                return entry.earnedDrumKeys;
        return shownCourse.earnedDrumKeys;
    };
    // The keys held before the run, read before the refresh below brings the new total.
    const int keysBefore = courseKeys();

    // The course data again, not waited for while the rewards show; the chapters are read back once it
    // is stored. A failure changes nothing here.
    const int courseId = shownCourse.id;
    // The lambda takes its values as parameters and captures nothing: parameters are copied into
    // the coroutine frame, while the closure is a temporary that is gone after this statement.
    QCoro::Task<> refreshed = [](CourseModel* courses, int id) -> QCoro::Task<> {
        try
        {
            co_await CoursesApiService::getCourses(*courses);
            co_await CoursesApiService::getCourse(id);
        }
        catch (const std::exception& error)
        {
            qWarning() << "Course data not refreshed:" << error.what();
        }
    }(model, courseId);

    model->selectedChapter.reset();
    model->selectedLevel.reset();
    model->selectedChapterIndex.reset();

    const auto showReward = [root](EarnedAchievementScreen::Inputs inputs) -> QCoro::Task<> {
        if (!root)
            co_return;
        auto* route = new HeroDialogRoute([inputs](QWidget* context) -> QWidget* { return new EarnedAchievementScreen(inputs, context); });
        root->push(route);
        co_await route->closed();
    };

    if (rods)
    {
        model->pendingTensionRods.reset();
        int held = 0;
        if (*level == ChapterLevel::basic)
            held = chapter->earnedBasicTensionRods;
        else if (*level == ChapterLevel::moderate)
            held = chapter->earnedModerateTensionRods;
        // The pending number is a total, not a gain: 5 pending with 3 held announces 2. The
        // challenging level yields 0 and so shows no rod screen.
        const int difference = *level == ChapterLevel::challenging ? 0 : *rods - held;
        // A total below what the path already holds shows nothing and never lowers the path.
        if (difference > 0)
        {
            EarnedAchievementScreen::Inputs inputs;
            inputs.chapter = *chapter;
            inputs.courseKeys = keysBefore;
            inputs.chapterIndex = *index;
            inputs.newTensionRods = difference;
            inputs.tutorialLevel = tutorialLevel;
            co_await showReward(inputs);
            if (!self)
                co_return;
            // Looked up again because the list may have changed while the reward was open. The id
            // must still match, otherwise the counts would go to another chapter at the same
            // position.
            if (Chapter* shown = model->chapterAt(size_t(*index)); shown != nullptr && shown->id == chapter->id)
            {
                // The other branch can only be moderate, since challenging never gets past the
                // difference test.
                if (*level == ChapterLevel::basic)
                    shown->earnedBasicTensionRods += difference;
                else
                    shown->earnedModerateTensionRods += difference;
                // Only the counts: the path segment keeps its look for the unlock animation that may follow.
                if (size_t(*index) < chapterItems.size())
                {
                    chapterItems[size_t(*index)]->showCounts(*shown);
                    // The hold is released after the unlock step, once the path may change its
                    // look.
                    chapterItems[size_t(*index)]->holdPath(true);
                }
            }
        }
    }
    if (head)
    {
        model->pendingDrumHead = false;
        if (!root)
            co_return;
        EarnedAchievementScreen::Inputs inputs;
        inputs.chapter = *chapter;
        inputs.courseKeys = keysBefore;
        inputs.chapterIndex = *index;
        inputs.tutorialLevel = tutorialLevel;
        co_await showReward(inputs);
        if (!root || !self)
            co_return;
        if (shownCourse.isTutorial == 1)
        {
            co_await CoursePageHooks::shared().openExploreCourses(root);
            if (!self)
                co_return;
        }
    }
    if (keys)
    {
        model->pendingDrumKeys.reset();
        if (!root)
            co_return;
        // Like the rods: a total the course already held announces nothing.
        if (*keys > keysBefore)
        {
            // With 4 keys before the run and a total of 6, the screen announces 2.
            EarnedAchievementScreen::Inputs inputs;
            inputs.chapter = *chapter;
            inputs.courseKeys = keysBefore;
            inputs.chapterIndex = *index;
            inputs.newDrumKeys = *keys - keysBefore;
            inputs.tutorialLevel = tutorialLevel;
            co_await showReward(inputs);
            if (!self)
                co_return;
        }
    }
    if (unlock)
    {
        model->pendingChapterUnlock = false;
        const std::vector<Chapter>& chapters = model->chapters();
        for (size_t j = 0; j < chapters.size(); ++j)
        {
            if (chapters[j].earnedBasicTensionRods < ChapterLockRules::rodThreshold
                || chapters[j].earnedModerateTensionRods < ChapterLockRules::rodThreshold)
            {
                // The segment that leads to the first chapter still short of rods at basic or
                // moderate: chapter 2 gives index 1, chapter 0 gives -1. When no chapter is short,
                // nothing is animated.
                unlockIndex = int(j) - 1;
                refresh();
                co_await SchedulerDelay { Scheduler::shared(), std::chrono::milliseconds(unlockWaitMs) };
                if (!self)
                    co_return;
                // Leaving the loop right after the wait also means the chapter reference is not
                // used again, although the list may have changed meanwhile.
                break;
            }
        }
    }
    for (ChapterItemWidget* item : chapterItems)
        item->holdPath(false);
    if (!root)
        co_return;
    // The fetch must be finished before the chapters are read from the database, or the old totals
    // would be read back. Its standard exceptions were already caught and logged inside.
    co_await std::move(refreshed);
    if (!self)
        co_return;
    // Starts as the old copy, which remains if the reload fails or the id is no longer stored.
    std::optional<Chapter> reselected = chapter;
    try
    {
        std::vector<Chapter> stored = CoursesDatabaseService::getChapters(courseId);
        // The chapter as stored now, so that the next run's rewards are counted from the new totals.
        for (const Chapter& entry : stored)
            if (entry.id == chapter->id)
                reselected = entry;
        // Comes after the search, because the move hands the list over.
        model->updateChapters(std::move(stored));
    }
    catch (const std::exception& error)
    {
        qWarning() << "Chapters not reloaded:" << error.what();
    }
    model->selectedChapter = reselected;
    model->selectedChapterIndex = index;
}
