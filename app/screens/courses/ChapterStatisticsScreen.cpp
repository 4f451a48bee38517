#include "ChapterStatisticsScreen.h"

#include "AppLocalizations.h"
#include "CoursePageHooks.h"
#include "models/classes/AttemptStatistics.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "widgets/PageScaffold.h"
#include "widgets/courses/HighscoreWidget.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QScrollArea* scrolling(QWidget* content)
{
    auto* scroll = new QScrollArea();
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }"));
    scroll->setWidget(content);
    return scroll;
}

} // namespace

ChapterStatisticsScreen::BubblePlacement ChapterStatisticsScreen::bubblePlacement(QPointF anchor, qreal rootHeight)
{
    BubblePlacement placement;
    placement.above = anchor.y() > rootHeight / 2;
    placement.gap = placement.above ? rootHeight - anchor.y() - 40 : anchor.y() - 10;
    placement.arrowX = anchor.x() - 2;
    return placement;
}

ChapterStatisticsScreen::ChapterStatisticsScreen(QWidget* openerContext, TrackingChapterResponse attempts,
    std::vector<HighscoreEntryResponse> entries, std::vector<ChapterProgressResponse> points)
    : QWidget(openerContext), opener(openerContext), tracking(std::move(attempts)), progress(std::move(points))
{
    setObjectName(QStringLiteral("ChapterStatisticsScreen"));
    const AppLocalizations& t = localizations();
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(16);

    TambrixSegmentedControl::Options options;
    options.entries = { ControlItem { t.globalLeaderboardTitle() }, ControlItem { t.bestTitle() }, ControlItem { t.latestTitle() } };
    options.onSelect = [this](int index) { selectTab(index); };
    control = new TambrixSegmentedControl(options, content);
    auto* controlRow = new QVBoxLayout();
    controlRow->setContentsMargins(16, 0, 16, 0);
    controlRow->addWidget(control);
    column->addLayout(controlRow);

    stack = new QStackedWidget(content);
    board = new HighscoreWidget(std::move(entries), this);
    pages[0] = scrolling(board);
    pages[1] = attemptPage(tracking.best, true);
    pages[2] = attemptPage(tracking.latest, false);
    for (QWidget* page : pages)
        stack->addWidget(page);
    column->addWidget(stack, 1);

    PageScaffold::Options frameOptions;
    frameOptions.title = t.leaderboardTitle();
    frameOptions.trailingText = t.doneTitle();
    frameOptions.onTrailingPressed = [this] {
        if (Navigator* navigator = opener ? Navigator::of(opener) : nullptr)
            navigator->maybePop();
    };
    frameOptions.automaticallyImplyLeading = false;
    frameOptions.backgroundColor = QColor(0xFFEFEFEF);
    frameOptions.child = content;
    frame = new PageScaffold(frameOptions, this);
}

QWidget* ChapterStatisticsScreen::attemptPage(const TrackingResponse& attempt, bool best)
{
    CoursePageHooks& hooks = CoursePageHooks::shared();
    const CoursePageHooks::OpenTooltip open = [this](QWidget* anchor, QString title, QString text) { openTooltip(anchor, title, text); };
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(16);
    column->addWidget(hooks.progressGraph(content, progress, best, open));
    column->addWidget(hooks.timingPanel(content, AttemptStatistics::timing(attempt.details), open));
    column->addWidget(hooks.dynamicsPanel(content, AttemptStatistics::dynamics(attempt.overall), open));
    column->addStretch(1);
    return scrolling(content);
}

void ChapterStatisticsScreen::selectTab(int index)
{
    if (index < 0 || index > 2)
        return;
    tab = index;
    control->setSelected(index);
    stack->setCurrentIndex(index);
}

void ChapterStatisticsScreen::openTooltip(QWidget* anchor, const QString& title, const QString& text)
{
    if (anchor == nullptr)
        return;
    QWidget* root = NavigatorKeys::applicationKey();
    const qreal rootHeight = root != nullptr ? root->height() : 0;
    const QPointF at = anchor->mapTo(anchor->window(), QPointF(0, 0));
    const BubblePlacement placement = bubblePlacement(at, rootHeight);
    CoursePageHooks::shared().showTooltipBubble(this, placement.above, placement.gap, placement.arrowX, title, text);
}

void ChapterStatisticsScreen::resizeEvent(QResizeEvent*)
{
    frame->setGeometry(rect());
}
