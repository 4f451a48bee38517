/*
 * Shows the result of a finished run: a header with the reward and verdict, a scrolling card of
 * result panels, and two buttons lying across the card's edges. Building the page starts a delayed
 * grade animation, and its end leads to the one-time tutorial bubbles. Loading songs, navigation,
 * sign-up and upload go through a set of services copied at construction, where empty entries take
 * the application's own. The guest state, the progress points and the verdict decide which texts,
 * panels and button actions appear, and signing up turns a guest's page into the account's in
 * place. Replaying, signing up and the bubbles are coroutines that can outlive the page, so they
 * hold it through a QPointer.
 */
#include "PlayAlongSummaryScreen.h"

#include "utils/styles/FittedFont.h"

#include "PlayAlongPresenter.h"
#include "PlayAlongScreen.h"
#include "PlayAlongScreenHooks.h"

#include "models/provider/AnimatedImageModel.h"
#include "models/provider/CourseTarget.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModelQueries.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "screens/account/CreateAccountScreen.h"
#include "screens/courses/CoursePageHooks.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/CourseAddresses.h"
#include "services/api/services/ActivityApiService.h"
#include "utils/AppLocalization.h"
#include "utils/LocalizationRefresh.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/Route.h"
#include "utils/painters/BoxShadow.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"
#include "widgets/courses/ChapterDrumHeadWidget.h"
#include "widgets/dialogs/TutorialDialogs.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/playalong/AnimatedChapterDrumHeadWidget.h"
#include "widgets/scrubber/TopScrubberWidget.h"
#include "widgets/summary/ChapterTensionRodsWidget.h"
#include "widgets/summary/SummaryDynamicConsistencyWidget.h"
#include "widgets/summary/SummaryPanel.h"
#include "widgets/summary/SummaryProgressWidget.h"
#include "widgets/summary/SummarySectionWidget.h"
#include "widgets/summary/SummaryTimingWidget.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The page, the card and the solid end of both fades share this colour; a fade in another colour
// would show as a band over the card. QColor ignores the alpha byte of such a literal, so the
// colour is opaque.
const QColor pageColour(0xFFEFEFEF);
constexpr int topInset = 32;
constexpr int bottomInset = 32;
constexpr int topFadeHeight = 66;
constexpr int bottomFadeHeight = 128;
constexpr int cardRadius = 20;
constexpr int buttonClearance = 36;

// The one set that setServices replaces as a whole and each new page copies. Being a
// function-local static, it exists from its first use, whatever the order of static
// initialisation.
PlayAlongSummaryScreen::Services& installedSummaryServices()
{
    static PlayAlongSummaryScreen::Services services;
    return services;
}

QLabel* centredLabel(const QString& text, Theme::TextRole role, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    const TextStyle style = Theme::text(role);
    label->setFont(style.font());
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(style.color.name()));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

QCoro::Task<> tutorialBubble(PlayAlongSummaryScreen::Bubble bubble, QWidget* context, int distance)
{
    Q_UNUSED(context);
    // The distance runs up from the window's bottom edge; the dialogs get it less their
    // safeAreaBottom, so with a distance of 310 and a safe area of 20 the lift would be 290.
    const double lift = distance - TutorialDialogs::safeAreaBottom;
    switch (bubble)
    {
    case PlayAlongSummaryScreen::Bubble::progress: co_await TutorialDialogs::showSummaryProgressDialog(lift); break;
    case PlayAlongSummaryScreen::Bubble::songSection: co_await TutorialDialogs::showSongSection(lift); break;
    case PlayAlongSummaryScreen::Bubble::timingAccuracy: co_await TutorialDialogs::showTimingAccuracy(lift); break;
    case PlayAlongSummaryScreen::Bubble::dynamicConsistency: co_await TutorialDialogs::showDynamicConsistency(lift); break;
    }
}

PlayAlongSummaryScreen::Services applicationServices()
{
    PlayAlongSummaryScreen::Services services;
    services.loadSong = [](QWidget* context, PlayAlongMode mode, Course course, Chapter chapter, ChapterLevel level,
                            std::optional<Midi> section) -> QCoro::Task<QWidget*> {
        // Awaited as the run page and handed on as a plain QWidget, so a replacement service can
        // return any widget. The result may be null, which playSong takes as a run that did not
        // start.
        PlayAlongScreen* page = co_await PlayAlongPresenter::loadSong(context, mode, std::move(course), std::move(chapter),
            level, std::move(section));
        co_return page;
    };
    services.push = [](QWidget* context, QWidget* page, PushOptions options) {
        return TambrixNavigator::push(context, page, options);
    };
    services.createAccount = [](QWidget* context) -> QCoro::Task<> {
        PushOptions modal;
        modal.showModal = true;
        // The sign-up page may hand over to the log-in page: the road ends when that one closes.
        modal.followReplacements = true;
        co_await TambrixNavigator::push(context, new CreateAccountScreen, modal);
    };
    services.showBubble = tutorialBubble;
    services.clearNoteHighway = [] {
        // Without a shared image model there is nothing to clear, and the call does nothing.
        if (AnimatedImageModel* images = SharedModels::find<AnimatedImageModel>())
            images->clearNoteHighway();
    };
    services.selectedKitPosition = &PlayAlongPresenter::userKitPosition;
    services.restoreDrumKit = [](int position) { PlayAlongPresenter::restoreUserKit(position); };
    services.verifiedUser = SharedModelQueries::hasVerifiedUser;
    services.course = [] { return SharedModels::find<CourseTarget>(); };
    services.calculateAchievements = [](const NoteHighwaySummary& summary) -> QCoro::Task<> {
        // Both models are needed: the course target does the work and the notes target supplies
        // its tracking handler. If either is absent the task completes at once with nothing
        // recorded, and the caller sees no difference.
        CourseTarget* courses = SharedModels::find<CourseTarget>();
        NotesTarget* notes = SharedModels::find<NotesTarget>();
        if (courses == nullptr || notes == nullptr)
            co_return;
        const ConnectedSensors sensors = SharedModelQueries::connectedSensors();
        // The hits go in as a shared copy, so the summary keeps its own list. The summary itself
        // is a reference held across this wait: the caller must keep it alive until the task
        // completes, as signUp does with its local copy.
        co_await courses->calculateAchievements(notes->activityTrackingHandler(),
            std::make_shared<std::vector<NoteHit>>(summary.noteHits), summary.course, summary.difficulty.level(),
            summary.chapter, sensors);
    };
    services.fetchProgress = [](const NoteHighwaySummary& summary)
        -> QCoro::Task<std::optional<std::vector<ChapterProgressResponse>>> {
        try
        {
            // The co_await has to stand inside the try block, since the exception of a failed
            // request is rethrown where the task is awaited.
            co_return co_await ActivityApiService::fetchChapterProgress(summary.chapter.id, summary.difficulty.level());
        }
        catch (const std::exception& error)
        {
            // Offline, say: the page shows the account run without progress points.
            qWarning() << "The chapter progress could not be fetched:" << error.what();
        }
        co_return std::nullopt;
    };
    services.drumHead = [](const QString& coverArt, bool passed) -> QWidget* {
        return new AnimatedChapterDrumHeadWidget(coverArt, passed);
    };
    services.close = [](QWidget* page) {
        // Pops only while this page is the navigator's current one. With another page on top, or
        // outside a navigator, the call does nothing, so it cannot take away somebody else's page.
        Navigator* navigator = Navigator::of(page);
        if (navigator != nullptr && navigator->current() != nullptr && navigator->current()->page() == page)
            navigator->pop();
    };
    return services;
}

// Fills every empty member with the application's own.
PlayAlongSummaryScreen::Services completed(PlayAlongSummaryScreen::Services given)
{
    // The settings pointer is not filled here: showTutorialBubbles falls back to the process's
    // store itself when it is null. A new function member in Services needs its own pair of lines
    // below, or an empty std::function would be called.
    const PlayAlongSummaryScreen::Services own = applicationServices();
    if (!given.loadSong)
        given.loadSong = own.loadSong;
    if (!given.push)
        given.push = own.push;
    if (!given.createAccount)
        given.createAccount = own.createAccount;
    if (!given.showBubble)
        given.showBubble = own.showBubble;
    if (!given.clearNoteHighway)
        given.clearNoteHighway = own.clearNoteHighway;
    if (!given.selectedKitPosition)
        given.selectedKitPosition = own.selectedKitPosition;
    if (!given.restoreDrumKit)
        given.restoreDrumKit = own.restoreDrumKit;
    if (!given.verifiedUser)
        given.verifiedUser = own.verifiedUser;
    if (!given.course)
        given.course = own.course;
    if (!given.calculateAchievements)
        given.calculateAchievements = own.calculateAchievements;
    if (!given.fetchProgress)
        given.fetchProgress = own.fetchProgress;
    if (!given.drumHead)
        given.drumHead = own.drumHead;
    if (!given.close)
        given.close = own.close;
    return given;
}

} // namespace

// A fade from the page colour to transparent (or back) over the card's edge; clicks go through it.
class PlayAlongSummaryScreen::Fade : public QWidget
{
public:
    Fade(bool fromTop, QWidget* parent) : QWidget(parent), fromTop(fromTop)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        // The clear end keeps the page's red, green and blue and drops only the alpha, so along
        // the fade the opacity changes and the colour does not.
        QColor clear = pageColour;
        clear.setAlpha(0);
        gradient.setColorAt(0, fromTop ? pageColour : clear);
        gradient.setColorAt(1, fromTop ? clear : pageColour);
        painter.fillRect(rect(), gradient);
    }

private:
    bool fromTop;
};

// Reaches only pages built afterwards: each page completes and keeps its own copy in its
// constructor.
void PlayAlongSummaryScreen::setServices(Services services) { installedSummaryServices() = std::move(services); }

PlayAlongSummaryScreen::PlayAlongSummaryScreen(NoteHighwaySummary summary,
    std::optional<std::vector<ChapterProgressResponse>> points, QWidget* parent)
    : QWidget(parent)
    , result(std::move(summary))
    , progress(std::move(points))
    , services(completed(installedSummaryServices()))
    , grade(new Tween(gradeMs, this))
    , scrolling(new Tween(scrollMs, this))
{
    setObjectName(QStringLiteral("playAlongSummaryScreen"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, pageColour);
    setPalette(background);
    // Only a run of a free course without a verified user counts as a guest's; in other courses
    // the page treats the run as an account's whoever is signed in. It is settled before the
    // header, panels and buttons are built because all three depend on it.
    guest = result.course.isFree == 1 && !services.verifiedUser();
    // A guest's run fetched no progress points.
    if (guest)
        progress.reset();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, topInset, 0, bottomInset);
    layout->setSpacing(0);
    column = new QWidget(this);
    column->setObjectName(QStringLiteral("summaryColumn"));
    column->setFixedWidth(columnWidth);
    buildHeader(column);
    layout->addWidget(column, 0, Qt::AlignHCenter);
    buildCard();
    layout->addWidget(scroll, 1, Qt::AlignHCenter);
    buildButtons();
    // Noted once the texts are built, so that refreshTexts can tell a real change of language from
    // a call that changes nothing and skip rebuilding the panels.
    textsLanguage = QString::fromLatin1(AppLocalization::instance().languageCode());
    LocalizationRefresh::install(this, [this] { refreshTexts(); });

    connect(grade, &Tween::valueChanged, this, &PlayAlongSummaryScreen::gradeTick);
    // The bubbles wait for the grade animation to finish, so they never cover a bar that is still
    // filling.
    connect(grade, &Tween::finished, this, [this] { showTutorialBubbles(); });
    // The panel may still be growing while the card scrolls to it: each step aims at where it is now.
    connect(scrolling, &Tween::valueChanged, this, [this](double t) {
        if (!scrollTarget)
            return;
        const int wanted = scrollPositionShowing(scrollTarget);
        // Interpolates from where the scroll began to the target as it is at this step. From 100
        // towards 300, halfway gives 200; if the panel has grown meanwhile and the target is now
        // 400, the same step gives 250. At t = 1 the view is exactly at the latest target.
        scroll->verticalScrollBar()->setValue(qRound(scrollFrom + (wanted - scrollFrom) * t));
    });
    // Scheduled after the connections above, so neither a tick nor the finish can be missed. From
    // here the page runs by itself: delay, grade animation, bubbles.
    Scheduler::shared().schedule(std::chrono::milliseconds(gradeDelayMs), this, [this] { grade->forward(); });

    // Logged while the page is being built, so a run counts as finished even if the user leaves
    // before the animation ends.
    AnalyticsSink::shared().logEvent(QStringLiteral("performance_finished"),
        { { QStringLiteral("score"), result.grade }, { QStringLiteral("course"), result.course.title },
            { QStringLiteral("chapter"), result.chapter.level }, { QStringLiteral("difficulty"), result.difficulty.difficulty },
            { QStringLiteral("song_name"), result.chapter.songTitle } });
}

PlayAlongSummaryScreen::~PlayAlongSummaryScreen() = default;

void PlayAlongSummaryScreen::buildHeader(QWidget* parent)
{
    auto* items = new QVBoxLayout(parent);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(0);
    const ChapterLevel level = result.difficulty.level();
    const QString coverArt = CourseAddresses::chapterCoverArt(result.chapter);
    // The challenging level is rewarded with a drum head, and only a passed one comes from the
    // replaceable service; a failed one is the plain widget. The other levels show the tension
    // rods earned, passed or not.
    if (level == ChapterLevel::challenging && result.passed())
        reward = services.drumHead(coverArt, true);
    else if (level == ChapterLevel::challenging)
        reward = new ChapterDrumHeadWidget(coverArt, false);
    else
        reward = new ChapterTensionRodsWidget(result.tensionRods(), true, QSizeF(66, 104));
    // The widgets above are created without a parent. This gives the page ownership of them,
    // whichever branch or service made them.
    reward->setParent(parent);
    items->addWidget(reward, 0, Qt::AlignHCenter);

    gradeBar = new TopScrubberWidget(0, level, AppearanceType::light, parent);
    gradeBar->setFixedWidth(300 + 2 * TopScrubberWidget::sidePadding);
    items->addWidget(gradeBar, 0, Qt::AlignHCenter);

    // Both forms are built: a guest who gets an account here sees the account run's header in place.
    songTitleLabel = centredLabel(result.chapter.songTitle, Theme::TextRole::titleLarge, parent);
    songTitleLabel->setObjectName(QStringLiteral("songTitle"));
    songTitleLabel->setTextFormat(Qt::PlainText);
    items->addWidget(songTitleLabel);
    descriptionLabel = centredLabel(QString(), Theme::TextRole::bodyMedium, parent);
    descriptionLabel->setObjectName(QStringLiteral("songDescription"));
    descriptionLabel->setTextFormat(Qt::PlainText);
    items->addWidget(descriptionLabel);
    passedLabel = centredLabel(QString(), Theme::TextRole::displayLarge, parent);
    passedLabel->setObjectName(QStringLiteral("resultTitle"));
    items->addWidget(passedLabel);
    saveBlock = new QWidget(parent);
    auto* saveItems = new QVBoxLayout(saveBlock);
    saveItems->setContentsMargins(0, 24, 0, 0);
    saveLabel = centredLabel(QString(), Theme::TextRole::bodyLarge, saveBlock);
    saveLabel->setObjectName(QStringLiteral("saveProgress"));
    saveLabel->setFixedWidth(240);
    saveItems->addWidget(saveLabel, 0, Qt::AlignHCenter);
    items->addWidget(saveBlock);
    // Visibility is what separates the two forms: showAccountRun flips these same three widgets
    // and has to be kept in step with them.
    songTitleLabel->setVisible(!guest);
    descriptionLabel->setVisible(!guest);
    saveBlock->setVisible(guest);
    headerTexts(AppLocalization::instance());
    // The primary button stands over the card's top edge: the texts above keep clear of its upper half.
    items->addSpacing(buttonClearance);
}

void PlayAlongSummaryScreen::headerTexts(const AppLocalizations& texts)
{
    descriptionLabel->setText(result.songDescription(texts));
    const QString verdict = result.passed() ? texts.passedTitle() : texts.tryAgain();
    passedLabel->setText(verdict);
    // The fit starts from the theme's full-size font each time and not from the label's current
    // one, so a shorter verdict after a change of language grows back instead of staying small.
    passedLabel->setFont(shrunkToFit(Theme::text(Theme::TextRole::displayLarge).font(), verdict, columnWidth - 16, 0.6));
    saveLabel->setText(texts.saveProgressTitle());
    // The label's width is fixed and its text wraps, so the height follows from the text. It is
    // worked out again with each new text, as another language may need more or fewer lines.
    saveLabel->setFixedHeight(saveLabel->heightForWidth(saveLabel->width()));
}

void PlayAlongSummaryScreen::buildCard()
{
    scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("summaryCard"));
    scroll->setFixedWidth(columnWidth);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    // Watches the scroll area itself: the fades and buttons are not in the layout and have to
    // follow each move or resize of the card.
    scroll->installEventFilter(this);
    buildPanels();
    topFade = new Fade(true, this);
    bottomFade = new Fade(false, this);
}

void PlayAlongSummaryScreen::buildPanels()
{
    // The progress panel is built only when there are points. Cleared first, these pointers cannot
    // keep pointing at the previous content's panel after a rebuild without one.
    progressWidget = nullptr;
    progressPanelKey = nullptr;
    cardContent = new QWidget;
    cardContent->setObjectName(QStringLiteral("summaryPanels"));
    cardContent->setAutoFillBackground(false);
    auto* panels = new QVBoxLayout(cardContent);
    // The 24 pixels at the bottom and the 128 - 24 = 104 of spacing after the last panel add up to
    // 128, the full height of the bottom fade.
    panels->setContentsMargins(16, 48, 16, 24);
    panels->setSpacing(8);
    QPointer<PlayAlongSummaryScreen> self(this);
    // Each expand callback brings its own panel into view.
    const auto scrollsTo = [self](QWidget* PlayAlongSummaryScreen::*panel) {
        // Holds a pointer to the member and not the panel itself. The callback is made before the
        // panel exists, as it is an argument of that panel's constructor, and reads the member
        // when it runs.
        return [self, panel] {
            if (self && !self->reopeningPanels)
                self->scrollToItem(self->*panel);
        };
    };
    if (progress)
    {
        progressWidget = new SummaryProgressWidget(*progress, scrollsTo(&PlayAlongSummaryScreen::progressPanelKey));
        progressPanelKey = progressWidget;
        panels->addWidget(progressWidget);
    }
    sectionWidget = new SummarySectionWidget(result, [self](const Midi& section) {
        if (self)
            self->playSong(section);
    });
    panels->addWidget(sectionWidget);
    timingWidget = new SummaryTimingWidget(result.timingAccuracy, scrollsTo(&PlayAlongSummaryScreen::timingPanelKey), {}, 16);
    timingPanelKey = timingWidget;
    panels->addWidget(timingWidget);
    SummaryDynamicConsistencyWidget::RunData run { result.noteHits, result.sections, result.jazzSectionNames };
    dynamicsWidget = new SummaryDynamicConsistencyWidget(result.dynamicConsistency,
        scrollsTo(&PlayAlongSummaryScreen::dynamicsPanelKey), std::move(run));
    dynamicsPanelKey = dynamicsWidget;
    panels->addWidget(dynamicsWidget);
    // Room to scroll the last panel clear of the bottom fade and of the button lying on it.
    panels->addSpacing(std::max(48, bottomFadeHeight - 24));
    panels->addStretch(1);
    // The card takes the new panels; the old ones go with their content widget.
    scroll->setWidget(cardContent);
}

void PlayAlongSummaryScreen::refreshTexts()
{
    const AppLocalizations& texts = AppLocalization::instance();
    // Rebuilding is costly to the reader, as it replaces the panels and resets the scroll
    // position, so it happens only when the language code differs.
    if (QLatin1String(texts.languageCode()) == textsLanguage)
        return; // the page's first showing: its texts are already in this language
    textsLanguage = QString::fromLatin1(texts.languageCode());
    headerTexts(texts);
    const auto [first, second] = buttonTitles(texts);
    primary->setTitle(first);
    secondary->setTitle(second);

    // The panels read their texts and number formats when built: build them again and open the ones
    // that were open, without scrolling to them.
    std::vector<bool> open;
    // Records the state in the fixed order progress, timing, dynamics; the reopening loop below
    // walks the same order by index. A missing progress panel still takes its place as false, so
    // the other two do not shift.
    for (QWidget* panel : { progressPanelKey, timingPanelKey, dynamicsPanelKey })
        open.push_back(panel != nullptr && panelOf(panel) != nullptr && panelOf(panel)->expanded());
    // Read before buildPanels, because giving a QScrollArea a new widget puts its scroll bars back
    // to 0.
    const int scrolled = scroll->verticalScrollBar()->value();
    buildPanels();
    // Up only while the headers are tapped below, so the expand callbacks fired by those taps do
    // not scroll the card to each panel in turn.
    reopeningPanels = true;
    size_t i = 0;
    for (QWidget* panel : { progressPanelKey, timingPanelKey, dynamicsPanelKey })
    {
        if (open[i++] && panel != nullptr && panelOf(panel) != nullptr)
            panelOf(panel)->tapHeader();
    }
    reopeningPanels = false;
    // Back where the reader was once the reopened panels have grown.
    QPointer<PlayAlongSummaryScreen> self(this);
    // Waits as long as a panel's animation takes. Until then the content can be shorter than
    // before, and the scroll bar would clamp the old position to a smaller maximum.
    Scheduler::shared().schedule(std::chrono::milliseconds(SummaryPanel::animationMs), this, [self, scrolled] {
        if (self)
            self->scroll->verticalScrollBar()->setValue(scrolled);
    });
    layoutCard();
}

SummaryPanel* PlayAlongSummaryScreen::panelOf(QWidget* panel) const
{
    // Without points progressWidget is null, and a null panel would equal it; the second test
    // keeps that case from calling panel() through a null pointer. Any widget that is not one of
    // the three current panels gives null.
    if (panel == progressWidget && progressWidget != nullptr)
        return progressWidget->panel();
    if (panel == timingWidget)
        return timingWidget->panel();
    if (panel == dynamicsWidget)
        return dynamicsWidget->panel();
    return nullptr;
}

std::pair<QString, QString> PlayAlongSummaryScreen::buttonTitles(const AppLocalizations& texts) const
{
    // The titles are picked by the same tests, in the same order, as the actions in buttonActions.
    // Change both together, or a button will do something other than it says.
    if (guestRun())
        return { texts.createAccountButtonTitle(), texts.discardProgressTitle() };
    if (result.passed())
        return { texts.continueButton(), texts.restartButton() };
    return { texts.retryButton(), texts.backToMenuTitle() };
}

void PlayAlongSummaryScreen::buildButtons()
{
    const auto [firstTitle, secondTitle] = buttonTitles(AppLocalization::instance());
    TambrixButton::Options first;
    first.title = firstTitle;
    first.style = TambrixButtonStyle::primarySummary;
    first.size = TambrixButtonSize::regular;
    TambrixButton::Options second;
    second.title = secondTitle;
    second.style = TambrixButtonStyle::secondary;
    second.size = TambrixButtonSize::regular;
    primary = new TambrixButton(std::move(first), this);
    primary->setObjectName(QStringLiteral("summaryPrimary"));
    secondary = new TambrixButton(std::move(second), this);
    secondary->setObjectName(QStringLiteral("summarySecondary"));
    // Placed by hand over the card's edges, so they take their own height here (a widget outside a layout
    // keeps Qt's default 30 pixels).
    for (TambrixButton* button : { primary, secondary })
        button->setFixedSize(buttonWidth + 2 * TambrixButton::shadowMargin, button->sizeHint().height());
    buttonActions();
}

void PlayAlongSummaryScreen::buttonActions()
{
    // Called again by showAccountRun: setting the handlers anew is what turns the sign-up and
    // discard buttons into those of an account's run.
    QPointer<PlayAlongSummaryScreen> self(this);
    const auto closeThenEnd = [self] {
        if (!self)
            return;
        self->closeSummary();
        self->songEnded();
    };
    const auto playAgain = [self] {
        if (self)
            self->playSong(std::nullopt);
    };
    if (guestRun())
    {
        primary->setOnPressed([self] {
            if (self)
                self->signUp();
        });
        secondary->setOnPressed(closeThenEnd);
    }
    else if (result.passed())
    {
        // Continue reports the end of the song while this page is still open and closes it
        // afterwards; the discard and back-to-menu buttons close first.
        primary->setOnPressed([self] {
            if (!self)
                return;
            self->songEnded();
            self->closeSummary();
        });
        secondary->setOnPressed(playAgain);
    }
    else
    {
        primary->setOnPressed(playAgain);
        secondary->setOnPressed(closeThenEnd);
    }
}

void PlayAlongSummaryScreen::showAccountRun(std::optional<std::vector<ChapterProgressResponse>> points)
{
    // The guest flag and the points change before anything is rebuilt: the titles, the actions and
    // the panels below are all derived from them. Empty points simply leave the progress panel
    // out.
    guest = false;
    progress = std::move(points);
    songTitleLabel->show();
    descriptionLabel->show();
    saveBlock->hide();
    const auto [first, second] = buttonTitles(AppLocalization::instance());
    primary->setTitle(first);
    secondary->setTitle(second);
    buttonActions();
    buildPanels();
    // Showing and hiding header labels only marks the layout as dirty. Activating it now gives the
    // card its new place before layoutCard reads it.
    layout()->activate();
    layoutCard();
}

QRect PlayAlongSummaryScreen::cardRect() const { return scroll->geometry(); }

void PlayAlongSummaryScreen::layoutCard()
{
    const QRect card = cardRect();
    topFade->setGeometry(card.left(), card.top(), card.width(), topFadeHeight);
    // QRect::bottom() is top + height - 1, hence the + 1 to reach the real edge. For a card at 100
    // with a height of 400, bottom() is 499, the edge is 500 and the fade starts at 500 - 128 =
    // 372.
    bottomFade->setGeometry(card.left(), card.bottom() + 1 - bottomFadeHeight, card.width(), bottomFadeHeight);
    const int x = card.center().x() - primary->width() / 2;
    // Half the button's height above the edge and half below: with the card at 100 and a button 60
    // high, it starts at 70. The secondary button straddles the lower edge in the same way.
    primary->move(x, card.top() - primary->height() / 2);
    secondary->move(card.center().x() - secondary->width() / 2, card.bottom() + 1 - secondary->height() / 2);
    // The order matters: the fades go over the scrolling panels, and the buttons, raised last,
    // over the fades, which would otherwise wash them out.
    topFade->raise();
    bottomFade->raise();
    primary->raise();
    secondary->raise();
    update();
}

void PlayAlongSummaryScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout would otherwise place the card later, and the fades and buttons would be set by
    // its old geometry.
    layout()->activate();
    layoutCard();
}

void PlayAlongSummaryScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), pageColour);
    QPainterPath card;
    card.addRoundedRect(QRectF(cardRect()), cardRadius, cardRadius);
    // The card has the same colour as the page, so this shadow is what makes its rounded outline
    // visible; it is painted first and the fill then covers its inner part.
    BoxShadow { QColor(0, 0, 0, 30), QPointF(0, 4), 12 }.paint(painter, card);
    painter.fillPath(card, pageColour);
}

double PlayAlongSummaryScreen::gradeValue() const { return grade->value(); }

QString PlayAlongSummaryScreen::resultText() const { return passedLabel->text(); }

// Times to the microsecond: the windows' bounds are not whole milliseconds (±41.67 ms at 120 bpm), and a
// hit rounded to the millisecond can read as lying in the window beside the one that judged it.
QStringList PlayAlongSummaryScreen::judgements() const
{
    QStringList lines;
    // One line for each hit: the judgement, the note, the time of its midi event, the hit's own
    // time and the dynamics. A hit without a midi event falls back to its own note and shows a
    // dash for that event's time; missing dynamics give a dash too.
    for (const NoteHit& hit : result.noteHits)
        lines.append(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(timingAccuracyText(hit.timingAccuracy))
                         .arg(hit.midi ? hit.midi->note : hit.note)
                         .arg(hit.midi ? QString::number(hit.midi->timestamp, 'f', 6) : QStringLiteral("-"))
                         .arg(QString::number(hit.timestamp, 'f', 6))
                         .arg(hit.dynamicConsistency ? QString::number(*hit.dynamicConsistency, 'f', 3) : QStringLiteral("-")));
    return lines;
}

void PlayAlongSummaryScreen::gradeTick()
{
    // The bar reaches 1 at a grade of 0.8. A grade of 0.6 stands at 0.6 * 0.5 / 0.8 = 0.375
    // halfway through the animation and ends at 0.75; a grade of 1 ends at 1.25.
    gradeBar->setValue(result.grade * grade->value() / 0.8);
}

int PlayAlongSummaryScreen::bubbleDistance(QWidget* panel) const
{
    const QWidget* top = window();
    const int panelTop = panel->mapTo(top, QPoint(0, 0)).y();
    // From the window's bottom edge to 10 pixels above the panel's top: in a window 800 high with
    // the panel at 500 this is 800 - 500 + 10 = 310. It is measured just before each bubble, so
    // scrolling and growing panels are taken into account.
    return top->height() - panelTop + 10;
}

QCoro::Task<> PlayAlongSummaryScreen::showTutorialBubbles()
{
    // The store is resolved before the first wait, so the write at the end does not need the page.
    SettingsStore& settings = services.settings != nullptr ? *services.settings : SettingsStore::instance();
    if (bubblesStarted || settings.getBool(tutorialShownKey).value_or(false))
        co_return;
    // Covers the time until the stored flag is written, so a second call while the bubbles are
    // still open cannot start another round.
    bubblesStarted = true;
    QPointer<PlayAlongSummaryScreen> self(this);
    const auto show = services.showBubble;
    // The panels are read at each step: a change of language builds them again in the meantime.
    const std::vector<std::pair<Bubble, std::function<QWidget*(const PlayAlongSummaryScreen&)>>> steps {
        { Bubble::progress, [](const PlayAlongSummaryScreen& page) { return page.progressPanelKey; } },
        { Bubble::songSection, [](const PlayAlongSummaryScreen& page) -> QWidget* { return page.sectionWidget; } },
        { Bubble::timingAccuracy, [](const PlayAlongSummaryScreen& page) { return page.timingPanelKey; } },
        { Bubble::dynamicConsistency,
            [](const PlayAlongSummaryScreen& page) { return page.result.dynamicConsistency ? page.dynamicsPanelKey : nullptr; } },
    };
    for (const auto& [bubble, panelOfPage] : steps)
    {
        if (!self)
            co_return;
        // The page was checked just above, after the previous bubble's wait, so it is still there
        // for this lookup and for measuring the distance.
        QWidget* panel = panelOfPage(*self);
        if (panel == nullptr)
            continue; // no progress points, or no dynamics
        const int distance = self->bubbleDistance(panel);
        co_await show(bubble, self, distance);
    }
    // Stored only after the whole round, including rounds where some panels were skipped. If the
    // page goes away with steps still to come, nothing is stored and the next summary starts the
    // bubbles again.
    settings.setBool(tutorialShownKey, true);
}

void PlayAlongSummaryScreen::scrollToItem(QWidget* panel)
{
    // Guarded because the panels can be rebuilt during the delay, which deletes the one that asked
    // for the scroll.
    QPointer<QWidget> target(panel);
    Scheduler::shared().schedule(std::chrono::milliseconds(scrollDelayMs), this, [this, target] {
        if (!target || !target->isVisibleTo(this))
            return;
        scrollTarget = target;
        scrollFrom = scroll->verticalScrollBar()->value();
        // Rewinds first, so a scroll asked for while another is running starts afresh from the
        // current position towards the new panel.
        scrolling->setValue(0);
        scrolling->forward();
    });
}

int PlayAlongSummaryScreen::scrollPositionShowing(QWidget* panel) const
{
    // The smallest move that shows the whole panel, its top first when it is taller than the view.
    const int top = panel->mapTo(cardContent, QPoint(0, 0)).y();
    const int bottom = top + panel->height();
    const int viewHeight = scroll->viewport()->height();
    const int current = scroll->verticalScrollBar()->value();
    int wanted = current;
    // With a view 400 high at position 0, a panel from 300 to 500 gives 500 - 400 = 100, just
    // enough to show its end. A panel already in view leaves the position as it is.
    if (bottom > current + viewHeight)
        wanted = bottom - viewHeight;
    // Checked last so that the top wins: a panel from 300 to 900 would first ask for 900 - 400 =
    // 500, which hides its beginning, and is brought back to 300. It also serves panels lying
    // above the view.
    if (top < wanted)
        wanted = top;
    return std::max(wanted, 0);
}

void PlayAlongSummaryScreen::setLoading(bool value)
{
    // Set for guests as well, although no button of theirs shows it: they can still start a
    // section from the card, and a second start must be refused.
    loadingGuard = value;
    // The button that starts a run shows that it is loading.
    TambrixButton* play = result.passed() && !guestRun() ? secondary : primary;
    // For a guest the primary button signs up and does not play, so it is left alone here; signUp
    // handles its loading state itself.
    if (!guestRun())
        play->setLoading(value);
}

QCoro::Task<> PlayAlongSummaryScreen::playSong(std::optional<Midi> section)
{
    // The guard holds until the pushed page is done with, not just until the song is loaded, so
    // one page starts one run at a time.
    if (loadingGuard)
        co_return;
    setLoading(true);
    QPointer<PlayAlongSummaryScreen> self(this);
    // The page may be gone after any wait: what follows reads copies only.
    const Services own = services;
    // A section is practised on top of this page, which is there again afterwards; no section
    // means a whole performance run, which replaces the page.
    const PlayAlongMode mode = section ? PlayAlongMode::practice : PlayAlongMode::performance;
    // Read before loading, since starting a run may select another kit and the user's own choice
    // could not be told afterwards.
    const int userKit = own.selectedKitPosition();
    QWidget* run = co_await own.loadSong(this, mode, result.course, result.chapter, result.difficulty.level(), section);
    if (run != nullptr)
    {
        if (self)
        {
            PushOptions options;
            options.showModal = true;
            options.replace = !section; // a new whole run takes this page's place
            co_await own.push(self, run, options);
        }
        else
        {
            // The page closed while the song was loading. The run was never pushed, so no
            // navigator owns it and it has to be deleted here.
            delete run;
        }
    }
    // Reached after a failed start too, when run is null: the cleanup and the kit are due whether
    // or not a run was shown.
    own.clearNoteHighway();
    // The run page has closed or its own summary took its place (a failed start may have selected the
    // run's kit too): the user's kit again.
    own.restoreDrumKit(userKit);
    if (self)
        self->setLoading(false);
}

QCoro::Task<> PlayAlongSummaryScreen::signUp()
{
    // Refuses a second press while the sign-up is under way, and any call once the page already
    // shows an account's run.
    if (signingIn || !guest)
        co_return;
    signingIn = true;
    QPointer<PlayAlongSummaryScreen> self(this);
    const Services own = services;
    co_await own.createAccount(this);
    if (!self)
        co_return;
    if (!own.verifiedUser())
    {
        // Sign-up was left without an account. The page stays a guest's, and clearing the flag
        // lets the button be used again.
        self->signingIn = false;
        co_return;
    }
    primary->setLoading(true);
    // The run belongs to the account now: it is uploaded, and the page shows it as the account's run with
    // its progress points. Continue then hands the rewards to the course page.
    const NoteHighwaySummary uploaded = result;
    // The upload is awaited before the points are fetched, so that the request for them follows
    // this run's results. The local copy lives in the coroutine's frame, so the reference stays
    // valid even if the page closes meanwhile.
    co_await own.calculateAchievements(uploaded);
    std::optional<std::vector<ChapterProgressResponse>> points;
    if (self)
        points = co_await own.fetchProgress(uploaded);
    // Tested again because fetching was one more wait. The run is uploaded by now, so leaving
    // early loses only the change of display.
    if (!self)
        co_return;
    self->primary->setLoading(false);
    self->signingIn = false;
    self->showAccountRun(std::move(points));
}

void PlayAlongSummaryScreen::closeSummary() { services.close(this); }

void PlayAlongSummaryScreen::songEnded()
{
    // Without a course model there is nobody to tell, and the call does nothing.
    if (CourseTarget* courses = services.course())
        courses->songEnded();
}

bool PlayAlongSummaryScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The card also moves without the page being resized, when the header above it changes height,
    // for instance after a change of language. The event is passed on, so the scroll area still
    // handles it.
    if (watched == scroll && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        layoutCard();
    return QWidget::eventFilter(watched, event);
}
