/*
 * Runs one play-along page: it owns the three run models, builds the column, the stage and the
 * overlay around them, and reacts to their change notifications. The playing area's driver reaches
 * the page through hooks, which hold it weakly because their coroutines can outlast it.
 * Notifications from the run model open the summary and the tutorial dialogs; those from the
 * transport narrow or widen the column and fade the overlay. Tutorial dialogs queue behind one
 * flag, so that two of them do not stand open together. After a wait, a coroutine checks that the
 * page still exists before using it again.
 */
#include "PlayAlongScreen.h"

#include "PlayAlongSummaryScreen.h"

#include "models/provider/AppearanceModel.h"
#include "models/provider/CourseTarget.h"
#include "models/provider/DurationModel.h"
#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModelQueries.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "models/provider/VolumeModel.h"
#include "screens/courses/TutorialCreateAccountScreen.h"
#include "services/EngineSender.h"
#include "services/TambrixInteropSender.h"
#include "services/api/services/ActivityApiService.h"
#include "services/tracking/ActivityTrackingHandler.h"
#include "utils/FrameTicker.h"
#include "utils/Scheduler.h"
#include "utils/SchedulerDelay.h"
#include "utils/SettingsStore.h"
#include "utils/SignalOrGone.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/painters/PlayAlongBackgroundTransformer.h"
#include "widgets/PageScaffold.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"
#include "widgets/dialogs/TutorialDialogs.h"
#include "widgets/playalong/CongratsOverlay.h"
#include "widgets/playalong/HighwayBottomWidget.h"
#include "widgets/playalong/HighwayLeftWidget.h"
#include "widgets/playalong/NoteHighwayWidget.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/playalong/HighwaySidebarWidget.h"
#include "widgets/playalong/PauseButton.h"
#include "widgets/playalong/PlayAlongWidget.h"
#include "widgets/playalong/RunDriver.h"
#include "widgets/playalong/ScoringWidget.h"
#include "widgets/scrubber/TopScrubberWidget.h"

#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

// One set for the whole process, created at the first call. The page reads it each time a tutorial
// dialog or the summary opens, so a change takes effect on pages already open.
PlayAlongScreenHooks& PlayAlongScreenHooks::shared()
{
    static PlayAlongScreenHooks hooks;
    return hooks;
}

namespace {

// The page built last sets this. As a weak pointer it becomes null when that page dies, and an
// older page that closes later leaves the newer one's entry alone.
QPointer<PlayAlongScreen>& currentRunPage()
{
    static QPointer<PlayAlongScreen> page;
    return page;
}

bool sheetMusicOn(const std::function<CourseTarget*()>& course)
{
    const CourseTarget* courses = course ? course() : nullptr;
    return courses != nullptr && courses->sheetMusicEnabled();
}

} // namespace

// The playing area's clipped stage: the run's background gradient, the playing area and the top overlay.
// The gradient stands still while the transparent highway above it repaints in every frame: it is drawn once
// per size and colours into a picture, and a frame copies only the pixels it exposes.
class PlayAlongScreen::Stage : public QWidget
{
public:
    using QWidget::QWidget;

    // The highway over the stage, if the run shows one: its band's shadow and floor stand still right above
    // the gradient (nothing lies between them), so the picture holds them too and a frame copies both at once.
    void holdBackdropOf(NoteHighwayWidget* view) { highway = view; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        std::vector<QColor> colours;
        if (const AppearanceModel* appearance = SharedModels::find<AppearanceModel>())
            colours = appearance->getSelectedColors();
        if (colours.empty())
            colours = { QColor(0xFFEFEFEF) };
        const qreal ratio = devicePixelRatioF();
        // A hidden highway counts as none, so its shadow and floor do not stay behind in the
        // picture.
        NoteHighwayWidget* view = highway && highway->isVisibleTo(this) ? highway.data() : nullptr;
        std::optional<Backdrop> backdrop;
        if (view != nullptr)
            backdrop = Backdrop { view, view->mapTo(this, QPoint(0, 0)), view->backdropPlacement() };
        const bool newGradient = picture.isNull() || pictureColours != colours
            || picture.deviceIndependentSize() != QSizeF(size()) || picture.devicePixelRatio() != ratio;
        if (newGradient || backdrop != heldBackdrop)
        {
            pictureColours = colours;
            picture = gradientPicture(colours, ratio);
            // hasAlphaChannel tells whether the gradient is opaque, because gradientPicture picks
            // the image format by the colours' alpha.
            heldBackdrop = picture.hasAlphaChannel() ? std::nullopt : backdrop;
            // Over a stage that lets the window show through, the highway paints them itself, as the two
            // would not blend in the same order.
            if (heldBackdrop)
            {
                QPainter onPicture(&picture);
                onPicture.translate(heldBackdrop->at);
                view->paintBackdropBeneath(onPicture);
            }
            else if (highway)
                highway->leaveBackdropToFrames();
            // The parts of the stage outside this repaint still show the old picture.
            if (!newGradient && !(QRegion(rect()) - event->region()).isEmpty())
                update();
            // An opaque stage hides what lies behind it: the window and the page then paint nothing under it
            // in a frame. Turned off, this frame was painted over a stale background, so another follows.
            const bool opaque = !picture.hasAlphaChannel();
            if (testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
            {
                setAttribute(Qt::WA_OpaquePaintEvent, opaque);
                if (!opaque)
                    update();
            }
        }
        // Rectangle by rectangle: a copy under a clip of one rectangle is a plain copy of rows, one under a
        // region of several goes through the raster engine's general path.
        QPainter painter(this);
        for (const QRect& exposed : event->region())
        {
            painter.setClipRect(exposed);
            // The target is in logical coordinates and the source in the picture's pixels. At
            // ratio 2 an exposed 30 by 40 rectangle at (10, 20) is copied from 60 by 80 pixels at
            // (20, 40).
            painter.drawImage(exposed, picture, QRectF(QPointF(exposed.topLeft()) * ratio, QSizeF(exposed.size()) * ratio));
        }
    }

private:
    // The colours come by value because they are reversed in place, while the paint event keeps
    // its own list for the next comparison. The list is never empty, as paintEvent puts one light
    // grey into an empty one.
    QImage gradientPicture(std::vector<QColor> colours, qreal ratio) const
    {
        const bool opaque = std::all_of(colours.begin(), colours.end(), [](const QColor& c) { return c.alpha() == 255; });
        // An empty stage still gets a picture of one pixel, because no painter can be opened on a
        // null image.
        QImage image((QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1)),
            opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        // A new image holds arbitrary pixels. Opaque colours overwrite them, but translucent ones
        // would blend with them.
        if (!opaque)
            image.fill(Qt::transparent);
        QPainter painter(&image);
        const QRectF bounds = rect();
        std::reverse(colours.begin(), colours.end());
        // Centred on the bottom-left corner, radius the shorter side, then moved right by half the width.
        QRadialGradient gradient(bounds.bottomLeft(), std::min(bounds.width(), bounds.height()));
        // Spreads the colours evenly: three land at 0, 0.5 and 1. A single one is set at 0 by
        // itself, since its division would be by zero.
        for (size_t i = 0; i < colours.size(); ++i)
            gradient.setColorAt(colours.size() == 1 ? 0.0 : double(i) / double(colours.size() - 1), colours[i]);
        QBrush brush(gradient);
        brush.setTransform(PlayAlongBackgroundTransformer::transform(bounds));
        painter.fillRect(bounds, brush);
        return image;
    }

    // What the picture was painted from: a change of highway, position or placement makes the held
    // copy stale. The view in the held copy is only compared, never followed, so it may outlive
    // its widget.
    struct Backdrop
    {
        const NoteHighwayWidget* view;
        QPoint at;
        NoteHighwayWidget::BackdropPlacement placement;
        bool operator==(const Backdrop&) const = default;
    };

    QImage picture;
    std::vector<QColor> pictureColours;
    // Weak, because the page deletes the playing area with the highway while the stage still
    // exists.
    QPointer<NoteHighwayWidget> highway;
    std::optional<Backdrop> heldBackdrop;
};

PlayAlongScreen::PlayAlongScreen(std::unique_ptr<PlaybackModel> playbackModel, std::unique_ptr<DurationModel> durationModel,
    std::unique_ptr<PlayAlongModel> runModel, std::function<void()> reset, QWidget* parent)
    : PlayAlongScreen(std::move(playbackModel), std::move(durationModel), std::move(runModel), std::move(reset), parent,
        Dependencies {})
{
}

// settings and scheduler are read from the member deps, as the parameter has been moved from, so
// deps has to stand before them in the class. All three models must be given, since they are used
// without a check.
PlayAlongScreen::PlayAlongScreen(std::unique_ptr<PlaybackModel> playbackModel, std::unique_ptr<DurationModel> durationModel,
    std::unique_ptr<PlayAlongModel> runModel, std::function<void()> reset, QWidget* parent, Dependencies dependencies)
    : QWidget(parent)
    , playback(std::move(playbackModel))
    , duration(std::move(durationModel))
    , run(std::move(runModel))
    , resetSongModels(std::move(reset))
    , deps(std::move(dependencies))
    , settings(deps.settings != nullptr ? *deps.settings : SettingsStore::instance())
    , scheduler(deps.scheduler != nullptr ? *deps.scheduler : Scheduler::shared())
{
    setObjectName("playAlongScreen");
    // The gaps are filled before any part is built, since buildStage, buildLeftColumn and the
    // later steps call these functions without checking them.
    if (!deps.course)
        deps.course = [] { return SharedModels::find<CourseTarget>(); };
    if (!deps.notes)
        deps.notes = [] { return SharedModels::find<NotesTarget>(); };
    if (!deps.sensors)
        deps.sensors = SharedModelQueries::connectedSensors;
    if (!deps.sensorsModel)
        deps.sensorsModel = [] { return SharedModels::find<SensorsTarget>(); };
    if (!deps.verifiedUser)
        deps.verifiedUser = SharedModelQueries::hasVerifiedUser;
    if (!deps.fetchChapterProgress)
        deps.fetchChapterProgress = [](int chapterId, ChapterLevel level) {
            return ActivityApiService::fetchChapterProgress(chapterId, level);
        };
    currentRunPage() = this;

    // 1. The column starts wide; every step of its animation lays the page out again.
    columnTween = new Tween(columnAnimationMs, this);
    // Set before valueChanged is connected: layOutParts uses the column, the stage and the
    // overlay, and none of them exists yet.
    columnTween->setValue(1);
    connect(columnTween, &Tween::valueChanged, this, &PlayAlongScreen::layOutParts);
    connect(columnTween, &Tween::finished, this, [this] { playback->setSidebarAnimating(false); });

    // 2. The listeners on the run model go first, in this order, so the summary and the tutorial course see
    // each notification before the playing area does.
    connect(run.get(), &PlayAlongTarget::changed, this, &PlayAlongScreen::summaryListener);
    connect(run.get(), &PlayAlongTarget::changed, this, &PlayAlongScreen::playAlongListener);
    connect(playback.get(), &PlaybackTarget::changed, this, &PlayAlongScreen::playbackListener);
    connect(playback.get(), &PlaybackTarget::changed, this, &PlayAlongScreen::songFinishedChanged);

    auto* content = new QWidget;
    content->setObjectName("playAlongContent");
    PageScaffold::Options frame;
    frame.showTopBar = false;
    frame.child = content;
    auto* scaffold = new PageScaffold(std::move(frame), this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold);

    column = new Navigator(content);
    column->setObjectName("leftHighwayNavigator");
    auto* ownStage = new Stage(content);
    stage = ownStage;
    stage->setObjectName("playAlongStage");
    line = new QWidget(content);
    line->setObjectName("playAlongDivider");
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(0xFFC9C9C9));
    line->setPalette(palette);
    buildStage();
    // Only now does the playing area exist to be searched. Without a highway the search gives
    // null, and the stage draws the bare gradient.
    ownStage->holdBackdropOf(area->findChild<NoteHighwayWidget*>());
    buildLeftColumn();
    // Installed after the parts are built, since a resize of the content calls layOutParts, which
    // needs all of them.
    content->installEventFilter(this);

    // The system's back request does not leave a run.
    Navigator::setBackRequestHandler(this, [] {});
}

PlayAlongScreen::~PlayAlongScreen()
{
    // From here on neither model may call the page's listeners, which would work on parts that are
    // being deleted.
    disconnect(run.get(), nullptr, this, nullptr);
    disconnect(playback.get(), nullptr, this, nullptr);
    settings.setBool(RunDriver::practiceTutorialDueKey, false);
    // A newer run page may have registered its own column already; then the key is left alone.
    if (NavigatorKeys::leftHighwayKey() == column)
        NavigatorKeys::leftHighwayKey() = nullptr;
    delete congrats;
    // The playing area and its driver go first, then the bridge lets go of the models, then the models.
    delete area;
    area = nullptr;
    if (resetSongModels)
        resetSongModels();
    // Closing a tutorial run leaves the engine's song playing: the tutorial's tracks loop under what follows.
    if (run->mode() != PlayAlongMode::tutorial)
        EngineSender(deps.sender)().stopSong();
}

PlayAlongScreen* PlayAlongScreen::playAlongKey() { return currentRunPage().data(); }

PlayAlongScreen* PlayAlongScreen::of(const QWidget* widget)
{
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget())
        if (auto* page = qobject_cast<const PlayAlongScreen*>(at))
            return const_cast<PlayAlongScreen*>(page);
    return nullptr;
}

double PlayAlongScreen::topScrubberValue(const PlayAlongModel& run)
{
    // Outside the tutorial a grade of 0.8 already fills the scrubber: 0.4 gives 0.5, and a grade
    // above 0.8 gives more than 1.
    return run.mode() == PlayAlongMode::tutorial ? run.getTutorialGrade() : run.getGrade() / 0.8;
}

// Value 0 gives the narrow width and 1 the full one; the easing bends the path between them, not
// its ends.
double PlayAlongScreen::columnWidthFor(double animationValue)
{
    return narrowColumnWidth + (columnWidth - narrowColumnWidth) * Curves::easeOut().valueForProgress(animationValue);
}

double PlayAlongScreen::currentColumnWidth() const { return columnWidthFor(columnTween->value()); }

void PlayAlongScreen::buildLeftColumn()
{
    HighwayBottomWidget::Models models;
    models.run = run.get();
    models.playback = playback.get();
    models.duration = duration.get();
    models.course = deps.course();
    models.notes = deps.notes();
    column->push(TambrixNavigator::makeRoute(new HighwayLeftWidget(models), PushOptions { .animated = false }));
    NavigatorKeys::leftHighwayKey() = column;
}

void PlayAlongScreen::buildStage()
{
    // Read once: the same value goes to the playing area and to the driver, so the two agree. A
    // tutorial run has no sheet music whatever the setting says.
    const bool sheetMusic = sheetMusicOn(deps.course) && run->mode() != PlayAlongMode::tutorial;
    PlayAlongWidget::Options options;
    options.sheetMusic = sheetMusic;
    area = new PlayAlongWidget({ run.get(), duration.get(), playback.get() }, options, stage);
    // The page's step after the first frame runs before the driver's (connected first): for guided practice
    // it clears the practice tutorial's key, so that the driver's step then starts the count-in.
    connect(&area->ticker(), &FrameTicker::frame, this, [this] {
        if (firstFrameSeen)
            return;
        firstFrameSeen = true;
        practiceTutorialStep();
    });

    // The hooks go to the driver, whose coroutines may come back after the page has closed; a hook
    // that needs the page therefore checks this weak pointer first.
    QPointer<PlayAlongScreen> self(this);
    RunDriver::Hooks hooks;
    hooks.isShown = [self] { return self && self->isShown(); };
    hooks.sheetMusicEnabled = [course = deps.course] { return sheetMusicOn(course); };
    hooks.sensors = deps.sensors;
    hooks.verifiedUser = deps.verifiedUser;
    hooks.calculateSheetMusic = [self] {
        if (self)
            self->calculateSheetMusic();
    };
    hooks.showPracticeTutorial = [self]() -> QCoro::Task<> {
        for (const RunTutorialDialog kind : { RunTutorialDialog::tempo, RunTutorialDialog::volume, RunTutorialDialog::loop })
        {
            if (!self || !self->isShown())
                co_return;
            co_await self->showTutorialDialog(kind);
        }
    };
    hooks.calculateAchievements = [self, course = deps.course, notes = deps.notes, sensors = deps.sensors](
                                      std::vector<NoteHit> hits) -> QCoro::Task<> {
        CourseTarget* courses = course();
        NotesTarget* notesModel = notes();
        if (courses == nullptr || notesModel == nullptr || !self)
            co_return;
        // The hits move into shared ownership, so the calculation can keep them after this hook's
        // argument is gone.
        co_await courses->calculateAchievements(notesModel->activityTrackingHandler(),
            std::make_shared<std::vector<NoteHit>>(std::move(hits)), std::nullopt, self->run->difficulty().level(),
            self->run->chapter(), sensors());
    };
    // A guest who finished the tutorial song is asked to save the progress with an account.
    hooks.offerAccount = []() -> QCoro::Task<> {
        QWidget* root = NavigatorKeys::applicationKey();
        if (root == nullptr)
            co_return;
        PushOptions options;
        options.showModal = true;
        co_await TambrixNavigator::push(root, new TutorialCreateAccountScreen(root), options);
    };
    hooks.courseSongEnded = [course = deps.course] {
        if (CourseTarget* courses = course())
            courses->songEnded();
    };
    hooks.closePage = [self] {
        if (Navigator* navigator = self ? Navigator::of(self->parentWidget()) : nullptr)
            navigator->popWithoutAsking();
    };
    hooks.showCongrats = [self] {
        if (self)
            self->showCongrats();
    };
    hooks.hideCongrats = [self] {
        if (self)
            self->hideCongrats();
    };

    RunDriver::Dependencies dependencies;
    dependencies.notes = deps.notes();
    dependencies.mixer = SharedModels::find<VolumeModel>();
    dependencies.tracking = dependencies.notes != nullptr ? &dependencies.notes->activityTrackingHandler() : nullptr;
    dependencies.settings = &settings;
    dependencies.sender = deps.sender;
    dependencies.scheduler = &scheduler;
    area->setDriver(std::make_unique<RunDriver>(
        RunDriver::Models { *run, *duration, *playback }, sheetMusic, dependencies, std::move(hooks)));

    overlay = new QWidget(stage);
    overlay->setObjectName("playAlongTopOverlay");
    auto* rows = new QVBoxLayout(overlay);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    if (run->mode() != PlayAlongMode::practice)
    {
        const AppearanceModel* appearance = SharedModels::find<AppearanceModel>();
        auto* scrubber = new TopScrubberWidget(topScrubberValue(*run), run->difficulty().level(),
            appearance != nullptr ? appearance->appearanceType() : AppearanceType::light);
        scrubber->setObjectName("topScrubber");
        connect(run.get(), &PlayAlongTarget::changed, scrubber, [this, scrubber] { scrubber->setValue(topScrubberValue(*run)); });
        rows->addWidget(scrubber);
    }
    const RunOverlayModels models = overlayModels();
    QWidget* score = new ScoringWidget({ &models.run, &models.playback, &models.duration, models.sensors, models.appearance });
    rows->addWidget(score);
    overlay->setFixedWidth(topOverlayWidth());
    overlay->installEventFilter(this);
    overlayFade = new Tween(overlayFadeMs, this);
    connect(overlayFade, &Tween::valueChanged, this, [this](double value) {
        // The tween runs from 0 to 1 while the opacity falls from 1 to 0: at 0.25 the overlay is
        // at 0.75. The cast gives null when no effect is set, as after songFinishedChanged has
        // removed it.
        if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(overlay->graphicsEffect()))
            effect->setOpacity(1 - value);
    });
    connect(overlayFade, &Tween::finished, this, [this] {
        // A fully transparent widget would still take clicks; hiding it lets them through.
        if (overlayFade->value() >= 1)
            overlay->hide();
    });
}

bool PlayAlongScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == stage->parentWidget())
        layOutParts();
    else if (event->type() == QEvent::LayoutRequest && watched == overlay)
        placeOverlay();
    return QWidget::eventFilter(watched, event);
}

void PlayAlongScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOutParts();
    if (congrats)
        congrats->setGeometry(rect());
}

// The top overlay's own width; a playing area narrower than that (a narrow window) narrows the overlay with it.
int PlayAlongScreen::topOverlayWidth() const { return run->mode() == PlayAlongMode::practice ? practiceOverlayWidth : overlayWidth; }

void PlayAlongScreen::layOutParts()
{
    const QWidget* content = stage->parentWidget();
    const int height = content->height();
    const int inset = qRound(currentColumnWidth());
    // The column keeps its full width during the animation and the stage, created after it, slides
    // over it, so the column's contents are not laid out anew in every step. With content 1000
    // wide and an inset of 200 the stage is 800 wide; in a window narrower than the inset it is 0,
    // not negative.
    column->setGeometry(0, 0, int(columnWidth), height);
    stage->setGeometry(inset, 0, std::max(0, content->width() - inset), height);
    line->setGeometry(inset - 1, 0, 1, height);
    line->raise();
    // Only a performance with sheet music moves the playing area down; its height shrinks by the
    // same amount, so the lower edge stays on the stage's.
    const bool lowered = area->showsSheetMusic() && run->mode() == PlayAlongMode::performance;
    const int top = lowered ? sheetMusicOffset : 0;
    area->setGeometry(0, top, stage->width(), std::max(0, stage->height() - top));
    placeOverlay();
}

// The overlay stands in no layout: it is sized again whenever its rows change (another language's texts).
void PlayAlongScreen::placeOverlay()
{
    overlay->setFixedWidth(std::min(topOverlayWidth(), stage->width()));
    // The height is taken from the size hints after the width is fixed, and the larger of both
    // hints wins, so the rows keep at least their minimum height.
    overlay->resize(overlay->width(), overlay->sizeHint().expandedTo(overlay->minimumSizeHint()).height());
    overlay->move((stage->width() - overlay->width()) / 2, 0);
    overlay->raise();
}

bool PlayAlongScreen::isShown() const
{
    const Navigator* navigator = Navigator::of(parentWidget());
    // A page outside any navigator counts as shown, since nothing can have removed it from one.
    return navigator == nullptr || navigator->holds(this);
}

bool PlayAlongScreen::isTutorialCourse() const { return run->course().isTutorial == 1; }

QWidget* PlayAlongScreen::dialogContext()
{
    if (Navigator* root = NavigatorKeys::applicationKey())
        return root;
    return this;
}

QWidget* PlayAlongScreen::shownPauseButton() const
{
    // The page may hold several pause buttons, of which the first visible one counts; its inner
    // button is checked apart, as it can be hidden on its own.
    for (const PauseButton* pause : findChildren<PauseButton*>())
        if (pause->isVisible() && pause->button() != nullptr && pause->button()->isVisible())
            return pause->button();
    return nullptr;
}

// Lets the dialogs through one at a time; callers that come while one is open wait here, and their
// own dialog opens after it.
QCoro::Task<> PlayAlongScreen::showTutorialDialog(RunTutorialDialog kind)
{
    QPointer<PlayAlongScreen> self(this);
    // A loop, not a single check: one signal can wake several waiting callers, the first takes the
    // flag again, and the others must go back to waiting.
    while (self && self->tutorialDialogOpen)
    {
        SignalOrGone closed(self.data(), &PlayAlongScreen::tutorialDialogClosed);
        // False means the page went away before the signal came, so not even the flag may be
        // touched.
        const bool came = co_await closed.wait();
        if (!came)
            co_return;
    }
    if (!self)
        co_return;
    tutorialDialogOpen = true;
    co_await openTutorialDialog(kind);
    if (!self)
        co_return;
    // Cleared before the signal, or a woken caller would find the flag still set and wait again.
    tutorialDialogOpen = false;
    emit tutorialDialogClosed();
}

QCoro::Task<> PlayAlongScreen::openTutorialDialog(RunTutorialDialog kind)
{
    if (const auto& show = PlayAlongScreenHooks::shared().tutorialDialog)
    {
        co_await show(kind, dialogContext());
        co_return;
    }
    switch (kind)
    {
    case RunTutorialDialog::pause: co_await TutorialDialogs::showPauseDialog(shownPauseButton()); break;
    case RunTutorialDialog::tempo: co_await TutorialDialogs::showTempoDialog(); break;
    case RunTutorialDialog::volume: co_await TutorialDialogs::showVolumeDialog(); break;
    case RunTutorialDialog::loop: co_await TutorialDialogs::showLoopDialog(); break;
    case RunTutorialDialog::realtimeFeedback: co_await TutorialDialogs::showRealtimeFeedbackDialog(); break;
    case RunTutorialDialog::progress: co_await TutorialDialogs::showProgressDialog(); break;
    case RunTutorialDialog::tensionRod: co_await TutorialDialogs::showTensionRodDialog(); break;
    case RunTutorialDialog::songPassed: co_await TutorialDialogs::showSongPassedDialog(); break;
    case RunTutorialDialog::allTensionRods: co_await TutorialDialogs::showAllTensionRodDialog(); break;
    }
}

// Narrows the column when the transport hides the sidebar and widens it again; while the column moves, a
// second change waits (the transport refuses it).
void PlayAlongScreen::playbackListener()
{
    // Building the collapsed panel notifies the transport again: that must not push a second one.
    if (playback->sidebarAnimating())
        return;
    // completed is the wide column at rest and dismissed the narrow one; a notification that asks
    // for the state the column is already in matches neither branch.
    if (playback->sidebarHidden() && columnTween->status() == Tween::Status::completed)
    {
        playback->setSidebarAnimating(true);
        // A page that is no longer shown still narrows its column but gets no panel, which is why
        // widening asks canPop first.
        if (isShown())
        {
            HighwaySidebarWidget::Models models { run.get(), playback.get(), duration.get() };
            auto* sidebar = new HighwaySidebarWidget(run->chapter(), models);
            // The collapsed column is left only through its own button.
            Navigator::setBackRequestHandler(sidebar, [] {});
            column->push(TambrixNavigator::makeRoute(sidebar, {}));
        }
        // The zero delay moves the start of the animation out of the running notification, by
        // which time the panel is in place.
        scheduler.schedule(0ms, this, [this] { columnTween->reverse(); });
    }
    else if (!playback->sidebarHidden() && columnTween->status() == Tween::Status::dismissed)
    {
        playback->setSidebarAnimating(true);
        if (column->canPop())
            column->popWithoutAsking();
        scheduler.schedule(0ms, this, [this] { columnTween->forward(); });
    }
}

void PlayAlongScreen::songFinishedChanged()
{
    if (playback->songFinished())
    {
        // The transport may notify again while the song stays finished; only a fade that has not
        // begun may start, or each call would begin it anew.
        if (overlayFade->status() != Tween::Status::dismissed)
            return;
        // The effect exists only for the fade, as it makes Qt draw the whole overlay through an
        // extra pixmap each time.
        overlay->setGraphicsEffect(new QGraphicsOpacityEffect);
        overlayFade->forward();
    }
    else if (overlayFade->status() != Tween::Status::dismissed)
    {
        // A song that is no longer finished brings the overlay back at once, without fading: value
        // to 0, effect off, and shown again in case the fade had hidden it.
        overlayFade->setValue(0);
        overlay->setGraphicsEffect(nullptr);
        overlay->show();
    }
}

QCoro::Task<> PlayAlongScreen::practiceTutorialStep()
{
    QPointer<PlayAlongScreen> self(this);
    if (settings.getBool(RunDriver::practiceTutorialDueKey).value_or(false))
    {
        if (run->guidedPractice() == nullptr)
        {
            co_await showTutorialDialog(RunTutorialDialog::pause);
            if (!self)
                co_return;
            // loadSong leaves this start to the page when it makes the tutorial due, so it has to
            // be sent here, once the pause dialog is done.
            EngineSender(deps.sender)().startPracticeMode();
            co_await SchedulerDelay { scheduler, std::chrono::milliseconds(countInDelayMs) };
            if (!self)
                co_return;
            playback->playPressed(*run, duration->currentTime());
            if (isShown() && area->showsSheetMusic())
                calculateSheetMusic();
        }
        else
        {
            // The tutorial waits for a later practice run without guided practice.
            settings.setBool(QStringLiteral("showed_practice_tutorial"), false);
            // With the key above reset, the next practice start finds the tutorial not yet shown
            // and makes it due again. This branch never suspends, so both keys are written before
            // the driver's step for the same frame.
            settings.setBool(RunDriver::practiceTutorialDueKey, false);
            EngineSender(deps.sender)().startPracticeMode();
        }
    }
    co_await startTutorialIfNeeded();
}

QCoro::Task<> PlayAlongScreen::startTutorialIfNeeded()
{
    if (!isTutorialCourse())
        co_return;
    QPointer<PlayAlongScreen> self(this);
    // A restart during the tips raises the count and starts a new series, so the old one
    // recognises by the changed number that it has to stop.
    const int restarts = run->restartCount();
    // A pause between two tips ends them: the next one would open over the pause pop-up and take its clicks,
    // and the pop-up's Restart starts the tips again from the first.
    const auto unchanged = [self, restarts] {
        if (!self || self->run->restartCount() != restarts)
            return false;
        const auto* bottom = self->findChild<HighwayBottomWidget*>();
        return bottom == nullptr || !bottom->dialogOpen();
    };
    switch (run->difficulty().level())
    {
    case ChapterLevel::basic:
        if (isShown())
            co_await showTutorialDialog(RunTutorialDialog::realtimeFeedback);
        if (!unchanged())
            co_return;
        co_await SchedulerDelay { self->scheduler, 1s };
        if (!unchanged())
            co_return;
        if (self->isShown())
            co_await self->showTutorialDialog(RunTutorialDialog::progress);
        if (!unchanged())
            co_return;
        co_await SchedulerDelay { self->scheduler, 1s };
        if (unchanged() && self->isShown())
            co_await run->startBasicTutorial();
        break;
    case ChapterLevel::moderate:
        if (isShown())
            co_await run->startModerateTutorial(restarts);
        break;
    case ChapterLevel::challenging:
        if (isShown())
            co_await run->startChallengingTutorial(restarts);
        break;
    }
}

void PlayAlongScreen::playAlongListener()
{
    if (run->restarted())
    {
        // Cleared before the tips start, so that a further notification does not start them twice.
        run->setRestarted(false);
        // Not awaited: the listener has to return to the signal, and the tips run on by
        // themselves.
        startTutorialIfNeeded();
    }
    if (!isShown() || !isTutorialCourse() || run->difficulty().level() != ChapterLevel::basic)
        return;
    // The thresholds are met in order even when the grade jumps. From 0.2 straight to 1.0 the
    // first notification opens the tension-rod dialog, the second the song-passed one and the
    // third the last; showTutorialDialog queues them.
    const double grade = run->getTutorialGrade();
    // At most one dialog a notification, each once a page.
    if (grade >= 0.25 && !tensionRodShown)
    {
        tensionRodShown = true;
        showTutorialDialog(RunTutorialDialog::tensionRod);
    }
    else if (grade >= 0.75 && !songPassedShown)
    {
        songPassedShown = true;
        showTutorialDialog(RunTutorialDialog::songPassed);
    }
    else if (grade >= 1.0 && !allTensionRodsShown)
    {
        allTensionRodsShown = true;
        showTutorialDialog(RunTutorialDialog::allTensionRods);
    }
}

void PlayAlongScreen::summaryListener()
{
    if (summaryOpening || !run->summary())
        return;
    // Raised before the call, because openSummary waits for its requests while further
    // notifications still find the summary set. It is not lowered afterwards, so a page opens one
    // summary at most.
    summaryOpening = true;
    openSummary();
}

QCoro::Task<> PlayAlongScreen::openSummary()
{
    QPointer<PlayAlongScreen> self(this);
    // A copy, as the run model may change or vanish during the waits below.
    NoteHighwaySummary summary = *run->summary();
    std::optional<std::vector<ChapterProgressResponse>> progress;
    // Only a guest on a free course skips the account steps: isFree 1 without a verified user.
    const bool accountRun = run->course().isFree != 1 || deps.verifiedUser();
    if (accountRun)
    {
        CourseTarget* courses = deps.course();
        NotesTarget* notes = deps.notes();
        if (courses != nullptr && notes != nullptr)
        {
            auto hits = std::make_shared<std::vector<NoteHit>>(run->validNoteHits());
            co_await courses->calculateAchievements(notes->activityTrackingHandler(), std::move(hits), summary.course,
                summary.difficulty.level(), summary.chapter, deps.sensors());
            if (!self)
                co_return;
        }
        try
        {
            progress = co_await deps.fetchChapterProgress(summary.chapter.id, summary.difficulty.level());
        }
        catch (const std::exception& error)
        {
            // Offline, say: the summary opens without progress points instead of leaving the run at its end.
            qWarning() << "The chapter progress could not be fetched:" << error.what();
        }
        // Checked after the catch too, since the fetch may have failed only after the page was
        // gone.
        if (!self)
            co_return;
    }
    if (!isShown())
        co_return;
    const auto& build = PlayAlongScreenHooks::shared().summaryScreen;
    QWidget* page = build ? build(std::move(summary), std::move(progress))
                          : new PlayAlongSummaryScreen(std::move(summary), std::move(progress));
    TambrixNavigator::push(this, page, PushOptions { .replace = true });
}

void PlayAlongScreen::calculateSheetMusic()
{
    // The model hands back an error text instead of throwing; it is logged and the run goes on.
    if (const std::optional<QString> error = run->calculateSheetMusic())
        qWarning().noquote() << *error;
}

void PlayAlongScreen::showCongrats()
{
    // Only guided practice has this overlay, and a second call while it stands changes nothing. It
    // covers the page without being in a layout, so resizeEvent has to keep its size.
    GuidedPracticeModel* guided = run->guidedPractice();
    if (congrats || guided == nullptr)
        return;
    congrats = new CongratsOverlay(*guided, *run);
    congrats->setParent(this);
    congrats->setGeometry(rect());
    congrats->show();
    congrats->raise();
}

void PlayAlongScreen::hideCongrats() { delete congrats; }

RunOverlayModels PlayAlongScreen::overlayModels() const
{
    return { *run, *playback, *duration, deps.sensorsModel(), SharedModels::find<AppearanceModel>() };
}
