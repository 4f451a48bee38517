/*
 * Assembles the progress card: an optional score trend in the header, a fixed leader beside a
 * sideways scrolling graph, and the series toggles below. The graph's paint lambda reads progress,
 * selected and reveal when it runs, so a change to them shows only after a graphView update. For a
 * reveal the tween is set to 0, a start waits in the scheduler, and the running tween's steps
 * repaint the graph. The graph's width follows from the body's width and the number of attempts,
 * and is worked out again when the body is resized.
 */
#include "SummaryProgressWidget.h"

#include "PaintedView.h"
#include "SummaryPanelStyle.h"
#include "SummarySeriesRow.h"

#include "utils/AppLocalization.h"
#include "utils/DraggableScrollBehavior.h"
#include "utils/LocaleFormats.h"
#include "utils/Scheduler.h"
#include "utils/images/AssetPath.h"
#include "utils/images/TintedImage.h"
#include "utils/painters/SummaryProgressGraphPainter.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTransform>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int expandableBodyHeight = 162;
constexpr int openBodyHeight = 222;

} // namespace

// The order of steps matters: card has to exist before graphHeight() and sidePadding() are asked,
// and the event filter goes on after graphView is built, because layoutGraph() sizes it.
SummaryProgressWidget::SummaryProgressWidget(std::vector<ChapterProgressResponse> attempts, std::function<void()> onExpand,
    SummaryPanel::InfoCallback onInfo, std::optional<bool> best, QWidget* parent)
    : QWidget(parent), progress(std::move(attempts)), highlightBest(best), reveal(new Tween(revealMs, this))
{
    setObjectName(QStringLiteral("summaryProgress"));
    const AppLocalizations& texts = AppLocalization::instance();
    SummaryPanel::Options options;
    options.title = texts.progressTitle();
    options.infoTitle = texts.progressTitle();
    options.infoDescription = texts.progressDescriptionShort();
    options.onInfo = std::move(onInfo);
    // An empty onExpand must stay empty. The panel takes any filled callback as the sign of an
    // expandable card, so a wrapper around nothing would give a closed card with a chevron.
    const bool expandable = static_cast<bool>(onExpand);
    // The panel's own reaction to a header tap comes first: the lines grow anew once the body has opened.
    options.onExpand = expandable ? std::function<void()>([this, onExpand] {
        card->setBodyHeight(card->expanded() ? expandableBodyHeight : 0);
        if (card->expanded())
        {
            // Zeroed at once, so the old lines do not stand in the opening card. The 600 ms delay
            // then outlasts the panel's 300 ms height animation.
            reveal->setValue(0);
            startReveal(reopenRevealDelayMs);
        }
        onExpand();
    })
                                  : std::function<void()>();
    card = new SummaryPanel(std::move(options), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);

    // What counts is whether highlightBest is given, not its value: even false suppresses the
    // trend. Otherwise scores of 0.75 and then 0.5 give -0.25, shown as a red arrow turned down
    // and the text for 0.25, with the sign left to arrow and colour. An unchanged score counts as
    // good.
    if (const std::optional<double> d = highlightBest ? std::nullopt : scoreTrend(progress))
    {
        trendBox = new QWidget(card);
        trendBox->setObjectName(QStringLiteral("scoreTrend"));
        auto* row = new QHBoxLayout(trendBox);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        auto* arrow = new QLabel(trendBox);
        const QColor colour = *d >= 0 ? SummaryPanelStyle::goodColour : SummaryPanelStyle::badColour;
        QPixmap picture = TintedImage::tinted(AssetPath::pixmap(arrowImage, devicePixelRatioF()), colour);
        if (*d < 0)
            picture = picture.transformed(QTransform().rotate(180));
        arrow->setPixmap(picture);
        arrow->setFixedSize(10, 11);
        arrow->setScaledContents(true);
        trendLabel = new QLabel(LocaleFormats::wholePercent(std::abs(*d), SummaryPanelStyle::locale(parent)), trendBox);
        trendLabel->setObjectName(QStringLiteral("trendText"));
        trendLabel->setFont(Theme::text(Theme::TextRole::titleSmall).font());
        trendLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
        trendLabel->setProperty("colour", colour);
        row->addWidget(arrow);
        row->addWidget(trendLabel);
        card->setTrailing(trendBox);
    }

    body = new QWidget;
    // The body keeps this height while the card is closed or moving; only the panel's box around
    // it changes.
    body->setFixedHeight(expandable ? expandableBodyHeight : openBodyHeight);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(card->sidePadding(), 0, card->sidePadding(), 0);
    column->setSpacing(0);
    auto* graphRow = new QHBoxLayout;
    graphRow->setSpacing(0);
    auto* leader = new PaintedView([this](QPainter& painter, QSizeF size) {
        SummaryProgressLeaderPainter(SummaryPanelStyle::locale(this)).paint(painter, size);
    });
    leader->setFixedSize(int(SummaryProgressLeaderPainter::width), graphHeight());
    graphRow->addWidget(leader);
    scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("progressGraphScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(graphHeight());
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    DraggableScrollBehavior::apply(scroll);
    graphView = new PaintedView([this](QPainter& painter, QSizeF size) {
        SummaryProgressGraphPainter::Inputs inputs;
        inputs.progress = progress;
        inputs.t = reveal->curved(Curves::easeIn());
        inputs.highlightBest = highlightBest;
        inputs.locale = SummaryPanelStyle::locale(this);
        inputs.selected = selected;
        SummaryProgressGraphPainter(std::move(inputs)).paint(painter, size);
    });
    graphView->setAutoFillBackground(false);
    scroll->setWidget(graphView);
    // The graph opens at its right end, on the newest attempts, whatever size it gets.
    connect(scroll->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
        [this](int, int maximum) { scroll->horizontalScrollBar()->setValue(maximum); });
    graphRow->addWidget(scroll, 1);
    column->addLayout(graphRow);
    // A tap reports the button's position, which is cast straight to SummaryProgressType, so the
    // entries must stand in the order of the enum's values.
    row = new SummarySeriesRow(
        { { SummaryProgressContent::title(SummaryProgressType::timingAccuracy),
              SummaryProgressContent::colour(SummaryProgressType::timingAccuracy) },
            { SummaryProgressContent::title(SummaryProgressType::dynamicConsistency),
                SummaryProgressContent::colour(SummaryProgressType::dynamicConsistency) } },
        Theme::text(Theme::TextRole::labelLarge), QMargins(), [this](int tapped) { selectType(SummaryProgressType(tapped)); });
    column->addWidget(row);
    column->addStretch(1);
    body->installEventFilter(this);
    card->setBody(body);
    card->setBodyHeight(expandable ? 0 : openBodyHeight, false);

    connect(reveal, &Tween::valueChanged, graphView, qOverload<>(&QWidget::update));
    reveal->setValue(0);
    startReveal(firstRevealDelayMs);
}

std::optional<double> SummaryProgressWidget::scoreTrend(const std::vector<ChapterProgressResponse>& progress)
{
    // Besides asking for two attempts, the check keeps the unsigned size() - 2 from wrapping
    // around.
    if (progress.size() < 2)
        return std::nullopt;
    return progress.back().score - progress[progress.size() - 2].score;
}

double SummaryProgressWidget::revealValue() const { return reveal->value(); }

QString SummaryProgressWidget::trendText() const { return trendLabel != nullptr ? trendLabel->text() : QString(); }

QColor SummaryProgressWidget::trendColour() const
{
    return trendLabel != nullptr ? trendLabel->property("colour").value<QColor>() : QColor();
}

// The series row decides in ints, so the type is converted there and back. With timing accuracy
// selected, a tap on dynamic consistency clears the selection instead of moving it. The member,
// the row and the graph are brought up to date together, so that dots and lines agree.
void SummaryProgressWidget::selectType(SummaryProgressType tapped)
{
    const std::optional<int> current = selected ? std::optional<int>(int(*selected)) : std::nullopt;
    const std::optional<int> next = SummarySeriesRow::nextSelection(current, int(tapped));
    selected = next ? std::optional<SummaryProgressType>(SummaryProgressType(*next)) : std::nullopt;
    row->setSelected(next);
    graphView->update();
}

void SummaryProgressWidget::startReveal(int delayMs)
{
    // At most one start is pending, 0 meaning none. A card reopened before the first 300 ms are
    // over drops that start for the later one, so the lines do not begin while it is still
    // opening.
    if (pendingReveal != 0)
        Scheduler::shared().cancel(pendingReveal);
    pendingReveal = Scheduler::shared().schedule(std::chrono::milliseconds(delayMs), this, [this] {
        pendingReveal = 0;
        reveal->forward();
    });
}

int SummaryProgressWidget::graphHeight() const { return card->expandable() ? 100 : 160; }

void SummaryProgressWidget::layoutGraph()
{
    // A body narrower than its paddings and the leader gives 0 instead of a negative width. At
    // width 400 and padding 16, 368 less the leader's width is available.
    const int available = std::max(0, body->width() - 2 * card->sidePadding() - int(SummaryProgressLeaderPainter::width));
    // Rounded up so that no fraction of the graph is cut off; a result wider than the viewport
    // scrolls.
    const int width = int(std::ceil(SummaryProgressGraphPainter::graphWidth(available, int(progress.size()))));
    graphView->setFixedSize(width, graphHeight());
}

bool SummaryProgressWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == body && event->type() == QEvent::Resize)
        layoutGraph();
    return QWidget::eventFilter(watched, event);
}
