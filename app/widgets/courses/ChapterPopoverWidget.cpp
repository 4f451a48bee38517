/*
 * Shows a chapter's three levels side by side on a strip behind a one-page window, each as a
 * playable row or a locked panel. New inputs and opening lead to rebuildPages(), which asks the
 * lock rules about each level, keeps pages that still match and replaces the others.
 * requestHighscore() fills a cache by chapter and level, then rebuilds so the rows pick the scores
 * up. The segmented control, a swipe and a new initial level go through selectPage(), which starts
 * the slide tween; place() turns its value into positions. While a song loads, the control and
 * swipes are blocked.
 */
#include "ChapterPopoverWidget.h"

#include "AppLocalizations.h"
#include "ChapterLevelContent.h"
#include "ChapterLevelLockedWidget.h"
#include "ChapterLevelWidget.h"
#include "models/classes/ChapterLockRules.h"
#include "models/provider/CourseModel.h"
#include "models/provider/SongLoadingModel.h"
#include "models/provider/UserModel.h"
#include "screens/courses/ChapterInfoScreen.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/services/ActivityApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/MarqueeWidget.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The position here is the page index. setInputs() turns a level into a page by its enum value, so
// this order has to match the enum's.
constexpr ChapterLevel levels[] = { ChapterLevel::basic, ChapterLevel::moderate, ChapterLevel::challenging };
constexpr int sideSpace = 16;
constexpr int gap = 16;

} // namespace

ChapterPopoverWidget::ChapterPopoverWidget(Models shared, QWidget* parent) : QWidget(parent), models(shared)
{
    setObjectName(QStringLiteral("ChapterPopoverWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }"));
    // The scroll area takes ownership in setWidget(). It is not told to resize its widget, so
    // place() has to size the column itself.
    column = new QWidget();
    scroll->setWidget(column);

    titleRow = new QWidget(column);
    title = new MarqueeWidget(new StyledText(QString(), Theme::text(Theme::TextRole::titleMedium).heavier()), titleRow);
    info = new ImageButton(QStringLiteral("assets/images/courses/info-button.png"), QSize(20, 20), titleRow);
    info->setObjectName(QStringLiteral("infoButton"));
    connect(static_cast<ImageButton*>(info), &QAbstractButton::clicked, this, [this] { openInfo(); });

    TambrixSegmentedControl::Options options;
    const AppLocalizations& t = localizations();
    for (ChapterLevel level : levels)
        options.entries << ControlItem { ChapterLevelContent::translatedName(level, t) };
    options.selectedColor = QColor(0, 127, 213);
    options.glowColor = QColor(0xFFF8F8F8);
    options.onSelect = [this](int index) { selectPage(index); };
    control = new TambrixSegmentedControl(options, column);

    pager = new QWidget(column);
    pager->setProperty("revealsPart", true); // one level page of the strip at a time
    pager->installEventFilter(this);
    strip = new QWidget(pager);
    for (Page& shown : pages)
    {
        shown.holder = new QWidget(strip);
        shown.holder->installEventFilter(this);
    }
    slide = new Tween(pageMs, this);
    connect(slide, &Tween::valueChanged, this, [this] { place(); });
    slide->setValue(1);

    if (models.loading)
        connect(models.loading, &SongLoadingModel::changed, this, &ChapterPopoverWidget::refreshLoading);
    if (models.user)
        connect(models.user, &UserModel::changed, this, [this] {
            // Asks for the visible level even if its scores are cached, so a reply after a change
            // of user replaces the old entry.
            if (open)
                requestHighscore(levels[page]);
        });
}

ChapterPopoverWidget::~ChapterPopoverWidget() = default;

QString ChapterPopoverWidget::highscoreKey(int chapterId, ChapterLevel level)
{
    return QString::number(chapterId) + QLatin1Char(' ') + QString::number(int(level));
}

int ChapterPopoverWidget::contentHeight() const
{
    // Besides the control's own height this is 52 + 16 + 340 + 16 = 424, or 364 in the tutorial
    // course. A lower pop-up scrolls the column.
    return titleRowHeight + TambrixSegmentedControl::controlHeight + gap + levelPageHeight() + gap;
}

void ChapterPopoverWidget::setInputs(Inputs next)
{
    inputs = std::move(next);
    auto* marquee = static_cast<MarqueeWidget*>(title);
    if (auto* text = qobject_cast<StyledText*>(marquee->widget()))
    {
        text->setText(inputs.chapter.songTitle);
        text->adjustSize();
    }
    // The initial level is applied only when it differs from the last one applied. If moderate was
    // applied and the user moved on to challenging, further inputs with moderate leave challenging
    // on show.
    if (inputs.initialLevel && inputs.initialLevel != lastInitial)
    {
        lastInitial = inputs.initialLevel;
        selectPage(int(*inputs.initialLevel));
    }
    rebuildPages();
    // The page height depends on the course, so new inputs can change the geometry without a
    // resize.
    place();
}

void ChapterPopoverWidget::setOpen(bool shown)
{
    open = shown;
    // Nothing is requested while closed, so opening builds again to fetch the scores that are
    // lacking.
    if (open)
        rebuildPages();
}

std::optional<ChapterLevelLockedReason> ChapterPopoverWidget::pageLock(ChapterLevel level) const
{
    static const std::vector<Chapter> none;
    const std::vector<Chapter>& chapters = models.courses != nullptr ? models.courses->chapters() : none;
    // Outside the loaded path, as when it is still empty, the chapter is judged alone as a path of
    // one at index 0. A negative index becomes a huge size_t and ends here too.
    if (size_t(inputs.chapterIndex) >= chapters.size())
        return ChapterLockRules::levelPageLock({ inputs.chapter }, 0, level, inputs.course, inputs.chapterLocked);
    return ChapterLockRules::levelPageLock(chapters, size_t(inputs.chapterIndex), level, inputs.course, inputs.chapterLocked);
}

ChapterLevelWidget* ChapterPopoverWidget::levelRow(int index) const
{
    return qobject_cast<ChapterLevelWidget*>(pages[size_t(index)].content);
}

void ChapterPopoverWidget::rebuildPages()
{
    for (int i = 0; i < 3; ++i)
    {
        Page& shown = pages[size_t(i)];
        const ChapterLevel level = levels[i];
        const std::optional<ChapterLevelLockedReason> lock = pageLock(level);
        const QString key = highscoreKey(inputs.chapter.id, level);
        // A locked level is not asked for, since its panel shows no scores. Repeated builds may
        // come here again before the reply; requestHighscore() drops the call while one is
        // pending.
        if (!lock && open && !cache.contains(key))
            requestHighscore(level);
        std::optional<std::vector<HighscoreEntryResponse>> scores;
        if (cache.contains(key))
            scores = cache.value(key);
        const std::tuple<int, int, int> earned { inputs.chapter.earnedBasicTensionRods,
            inputs.chapter.earnedModerateTensionRods, inputs.chapter.earnedDrumHead };
        // A page is kept only if chapter, earned totals and lock are unchanged. Totals going from
        // (2, 0, 0) to (3, 0, 0) replace all three pages, since each compares the full tuple.
        const bool same = shown.built && shown.chapterId == inputs.chapter.id && shown.earned == earned && shown.lock == lock;
        if (same)
        {
            if (ChapterLevelWidget* row = levelRow(i))
                row->setLeaderboard(std::move(scores));
            continue;
        }
        // A row deleted here may be in the middle of playSong(), which notices through its
        // QPointer and still restores the kit.
        delete shown.content;
        if (lock)
            shown.content = new ChapterLevelLockedWidget(level, *lock, shown.holder);
        else
            shown.content = new ChapterLevelWidget(inputs.course, inputs.chapter, level, std::move(scores),
                { models.loading, models.user, models.settings }, shown.holder);
        shown.content->setGeometry(shown.holder->rect());
        shown.content->show();
        if (shown.built)
            fadeIn(shown.content);
        shown.chapterId = inputs.chapter.id;
        shown.earned = earned;
        shown.lock = lock;
        shown.built = true;
    }
    refreshLoading();
}

void ChapterPopoverWidget::fadeIn(QWidget* content)
{
    // A changed page blends in; the effect goes once it is opaque (a grab may not paint under an effect).
    auto* effect = new QGraphicsOpacityEffect(content);
    effect->setOpacity(0);
    content->setGraphicsEffect(effect);
    // Tween and effect both belong to the page, so deleting the page in mid-fade takes them with
    // it.
    auto* fade = new Tween(fadeMs, content);
    QPointer<QWidget> faded(content);
    connect(fade, &Tween::valueChanged, content, [effect](double value) { effect->setOpacity(value); });
    connect(fade, &Tween::finished, content, [faded, fade] {
        if (faded)
            faded->setGraphicsEffect(nullptr);
        fade->deleteLater();
    });
    fade->forward();
}

QCoro::Task<> ChapterPopoverWidget::requestHighscore(ChapterLevel level)
{
    if (models.user == nullptr || !models.user->user() || models.user->user()->verified != 1)
        co_return;
    // Key and id are taken before the wait, because setInputs() may bring another chapter
    // meanwhile; the reply is still stored under the chapter it was asked for.
    const QString key = highscoreKey(inputs.chapter.id, level);
    if (pending.contains(key))
        co_return;
    pending.insert(key);
    QPointer<ChapterPopoverWidget> self(this);
    const int chapterId = inputs.chapter.id;
    try
    {
        std::vector<HighscoreEntryResponse> scores = co_await ActivityApiService::fetchHighscore(chapterId, level);
        if (!self)
            co_return;
        self->pending.remove(key);
        // A reply that comes after closing is dropped. Its key is no longer pending, so the next
        // opening can ask again.
        if (!self->open)
            co_return;
        self->cache.insert(key, std::move(scores));
        self->rebuildPages();
    }
    catch (const std::exception& error)
    {
        // Without the key the next build asks again.
        qWarning() << "High scores not loaded:" << error.what();
        if (self)
            self->pending.remove(key);
    }
}

QCoro::Task<> ChapterPopoverWidget::openInfo()
{
    QPointer<ChapterPopoverWidget> self(this);
    AnalyticsSink::shared().logEvent(QStringLiteral("song_info_tapped"), { { QStringLiteral("course"), inputs.course.title },
        { QStringLiteral("chapter"), inputs.chapter.level }, { QStringLiteral("song_name"), inputs.chapter.songTitle } });
    // A failed read leaves this list empty, and the sheet still opens.
    std::vector<Tooltip> tooltips;
    try
    {
        tooltips = CoursesDatabaseService::getTooltips();
    }
    catch (const std::exception& error)
    {
        qWarning() << "Tooltips not read:" << error.what();
    }
    if (!self || !self->open)
        co_return;
    PushOptions options;
    options.showFormSheetModal = true;
    options.showModal = true;
    auto* sheet = new ChapterInfoScreen(inputs.chapter, inputs.chapterIndex, this, std::move(tooltips));
    co_await TambrixNavigator::push(this, sheet, options);
}

void ChapterPopoverWidget::selectPage(int index)
{
    if (index < 0 || index > 2)
        return;
    page = index;
    control->setSelected(index);
    animateToPage();
}

void ChapterPopoverWidget::animateToPage()
{
    // The new slide starts where the strip stands now, so this has to be worked out before the
    // tween is reset. Turning back to page 0 on the way from 0 to 2, at an eased value of 0.5,
    // gives a start of 0 + 2 * 0.5 = 1.
    slideFrom = slideFrom + (slideTo - slideFrom) * slide->curved(Curves::easeOut());
    slideTo = page;
    slide->setValue(0);
    slide->animateTo(1, pageMs);
}

bool ChapterPopoverWidget::swipeEnabled() const
{
    return models.loading == nullptr || !models.loading->loadingProgress().has_value();
}

void ChapterPopoverWidget::refreshLoading()
{
    control->setControlEnabled(swipeEnabled());
}

void ChapterPopoverWidget::resizeEvent(QResizeEvent*)
{
    place();
}

void ChapterPopoverWidget::place()
{
    scroll->setGeometry(rect());
    const int w = width();
    const int pageH = levelPageHeight();
    column->resize(w, contentHeight());
    titleRow->setGeometry(0, 0, w, titleRowHeight);
    // The icon's 20 plus 16 on both sides, 52 in all. At a width of 375 the title gets 375 - 64 -
    // 52 = 259 and the icon stands at 339.
    const int infoSize = 20 + 2 * 16;
    title->setGeometry(64, 0, std::max(0, w - 64 - infoSize), titleRowHeight);
    info->setGeometry(w - infoSize + 16, (titleRowHeight - 20) / 2, 20, 20);
    control->setGeometry(sideSpace, titleRowHeight, std::max(0, w - 2 * sideSpace), TambrixSegmentedControl::controlHeight);
    pager->setGeometry(0, titleRowHeight + TambrixSegmentedControl::controlHeight + gap, w, pageH);
    strip->resize(3 * w, pageH);
    for (int i = 0; i < 3; ++i)
    {
        pages[size_t(i)].holder->setGeometry(i * w, 0, w, pageH);
        if (pages[size_t(i)].content)
            pages[size_t(i)].content->setGeometry(0, 0, w, pageH);
    }
    // Halfway between pages 0 and 1 at a width of 375, at is 0.5 and the strip moves to -187,
    // showing half of each.
    const double at = slideFrom + (slideTo - slideFrom) * slide->curved(Curves::easeOut());
    strip->move(int(-at * w), 0);
}

bool ChapterPopoverWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Horizontal swipes over the pages turn them, while no song is loading.
    if (event->type() == QEvent::MouseButtonPress)
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        dragStart = int(mouse->globalPosition().x());
    }
    else if (event->type() == QEvent::MouseButtonRelease && dragStart)
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int moved = int(mouse->globalPosition().x()) - *dragStart;
        // Cleared on the first release seen, so the same release reaching another watched widget
        // cannot turn a second page.
        dragStart.reset();
        // The drag must pass a quarter of the width: at 375 the limit is 93, so 94 counts.
        if (swipeEnabled() && std::abs(moved) > width() / 4)
        {
            // Dragging left goes forward, dragging right goes back; at either end the clamp
            // selects the same page again.
            selectPage(std::clamp(page + (moved < 0 ? 1 : -1), 0, 2));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
