/*
 * Shows timing accuracy as a graph under a header percentage, with a line for the total of notes
 * if the card is expandable. New data enters through setAccuracy(), which stores it, has refresh()
 * update texts, colours and size, and replays the bars if the counts changed. A replay sets the
 * tween to 0, waits in the scheduler and then runs it, each step repainting the graph.
 */
#include "SummaryTimingWidget.h"

#include "PaintedView.h"
#include "SummaryPanelStyle.h"

#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "utils/Scheduler.h"
#include "utils/painters/SummaryTimingGraphPainter.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Compares the items' values in order and nothing else of the records. Lists of different length
// count as different, since this form of std::equal is given both ends.
bool sameCounts(const SummaryTimingAccuracy& a, const SummaryTimingAccuracy& b)
{
    return std::equal(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(),
        [](const SummaryTimingAccuracyItem& x, const SummaryTimingAccuracyItem& y) { return x.value == y.value; });
}

} // namespace

SummaryTimingWidget::SummaryTimingWidget(std::optional<SummaryTimingAccuracy> given, std::function<void()> onExpand,
    SummaryPanel::InfoCallback onInfo, int sidePadding, QWidget* parent)
    : QWidget(parent), accuracy(std::move(given)), sidePadding(sidePadding), bars(new Tween(animationMs, this))
{
    setObjectName(QStringLiteral("summaryTiming"));
    const AppLocalizations& texts = AppLocalization::instance();
    SummaryPanel::Options options;
    options.title = texts.timingAccuracyTitle();
    options.infoTitle = texts.timingAccuracyTitle();
    options.infoDescription = texts.timingAccuracyDescription();
    options.onInfo = std::move(onInfo);
    const bool expandable = static_cast<bool>(onExpand);
    // Left empty for an always-open card, because the panel tells by a filled onExpand whether it
    // can expand.
    if (expandable)
        options.onExpand = [this, onExpand] {
            // The height is read at the tap, not stored, since refresh() may have changed it after
            // construction.
            card->setBodyHeight(card->expanded() ? body->height() : 0);
            if (card->expanded())
                restart(startDelayMs);
            onExpand();
        };
    card = new SummaryPanel(std::move(options), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);

    percent = new QLabel(card);
    percent->setObjectName(QStringLiteral("timingPercent"));
    percent->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    card->setTrailing(percent);

    body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (expandable)
    {
        totalNotes = new QLabel;
        totalNotes->setObjectName(QStringLiteral("totalNotes"));
        const TextStyle style = Theme::text(Theme::TextRole::bodyMedium);
        totalNotes->setFont(style.font());
        totalNotes->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(style.color.name()));
        totalNotes->setContentsMargins(16, 0, 16, 0);
        column->addWidget(totalNotes);
        column->addSpacing(16);
    }
    graphView = new PaintedView([this](QPainter& painter, QSizeF size) {
        if (accuracy)
            SummaryTimingGraphPainter(accuracy->items, bars->curved(Curves::elasticOut()), this->sidePadding)
                .paint(painter, size);
    });
    graphView->setFixedHeight(expandable ? 200 : 230);
    column->addWidget(graphView);
    body->setFixedHeight(body->sizeHint().height());
    card->setBody(body);
    // For the always-open card the body holds the graph alone, so this is a jump to 230.
    card->setBodyHeight(expandable ? 0 : body->height(), false);
    connect(bars, &Tween::valueChanged, graphView, qOverload<>(&QWidget::update));
    refresh();
    restart(startDelayMs);
}

void SummaryTimingWidget::refresh()
{
    // Without a record nothing shows and no room is taken.
    card->setVisible(accuracy.has_value());
    if (!accuracy)
    {
        setFixedHeight(0);
        return;
    }
    // Undoes the setFixedHeight(0) of an earlier call without a record, which set minimum and
    // maximum both to 0; without this the widget would keep no height once data arrives.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    const QLocale locale = SummaryPanelStyle::locale(this);
    percent->setText(LocaleFormats::wholePercent(accuracy->noteRatio, locale));
    const QColor colour = SummaryPanelStyle::headlineColour(accuracy->noteRatio);
    percent->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    percent->setProperty("colour", colour);
    if (totalNotes != nullptr)
        totalNotes->setText(AppLocalization::instance().totalNotes(accuracy->noteCount));
    // The line of notes is as high as the language's script makes it.
    body->setFixedHeight(body->sizeHint().height());
    graphView->update();
}

void SummaryTimingWidget::setAccuracy(std::optional<SummaryTimingAccuracy> next)
{
    // Worked out before the move, while the old record can still be compared. The same counts
    // arriving again refresh the texts without replaying the bars; a record that appears or goes
    // counts as a change.
    const bool changed = accuracy.has_value() != next.has_value() || (accuracy && next && !sameCounts(*accuracy, *next));
    accuracy = std::move(next);
    refresh();
    if (changed)
        restart(0);
}

void SummaryTimingWidget::restart(int delayMs)
{
    // Zeroed at once, so the bars of the last run do not stand through the delay. Cancelling a
    // start that is still pending makes two quick restarts end in one run, timed by the second.
    bars->setValue(0);
    if (pendingStart != 0)
        Scheduler::shared().cancel(pendingStart);
    pendingStart = Scheduler::shared().schedule(std::chrono::milliseconds(delayMs), this, [this] {
        pendingStart = 0;
        bars->forward();
    });
}

QString SummaryTimingWidget::percentText() const { return percent->text(); }
QColor SummaryTimingWidget::percentColour() const { return percent->property("colour").value<QColor>(); }
QString SummaryTimingWidget::totalNotesText() const { return totalNotes != nullptr ? totalNotes->text() : QString(); }
double SummaryTimingWidget::barValue() const { return bars->value(); }
// The wait before the start counts as running too, because the tween itself is idle until the
// scheduled call.
bool SummaryTimingWidget::barsRunning() const { return bars->isRunning() || pendingStart != 0; }
