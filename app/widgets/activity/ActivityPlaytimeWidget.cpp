/*
 * Sums the playtime of a period, shows the sum in a panel's header and draws the intervals as a
 * chart with a legend of kinds and their totals. Legend, chart and growth share one selection:
 * toggle() changes it, rebuilds the legend and replays the growth, whose signal repaints the
 * chart. The chart's callback reads the members each time it is called, so no data has to be
 * pushed to the view. For a day the legend only informs and cannot be tapped.
 */
#include "ActivityPlaytimeWidget.h"

#include "ActivityChartGrowth.h"
#include "ActivityLegendEntry.h"

#include "models/provider/ActivityModel.h"
#include "utils/AppLocalization.h"
#include "utils/painters/ActivityPlaytimePainter.h"
#include "utils/styles/Theme.h"
#include "widgets/summary/PaintedView.h"
#include "widgets/summary/SummaryPanel.h"
#include "widgets/summary/SummaryPanelStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ActivityPlaytimeWidget::ActivityPlaytimeWidget(const ActivityModel& model, QWidget* parent)
    : QWidget(parent), intervals(model.playtime()), period(model.activityType()), zone(model.timeZone()), grow(new ActivityChartGrowth(this))
{
    setObjectName(QStringLiteral("activityPlaytime"));
    const AppLocalizations& texts = AppLocalization::instance();
    SummaryPanel::Options options;
    options.title = texts.playTimeTitle();
    options.showInfo = false;
    auto* card = new SummaryPanel(std::move(options), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);

    // The header's sum covers all intervals and kinds and is computed once, so filtering by the
    // legend does not change it.
    qint64 seconds = 0;
    for (const PlaytimeDay& day : intervals)
        seconds += day.totalSeconds();
    const TextStyle totalStyle = Theme::text(Theme::TextRole::titleSmall);
    total = new QLabel(periodTotal(seconds, texts), card);
    total->setObjectName(QStringLiteral("playtimeTotal"));
    total->setFont(totalStyle.font());
    total->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(totalStyle.color.name()));
    card->setTrailing(total);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 0, 24, 16);
    column->setSpacing(8);
    chartView = new PaintedView([this](QPainter& painter, QSizeF size) {
        ActivityPlaytimePainter::Inputs in;
        in.intervals = intervals;
        in.progress = grow->progress();
        in.period = period;
        in.locale = SummaryPanelStyle::locale(this);
        in.zone = zone;
        in.selected = selection;
        ActivityPlaytimePainter(std::move(in)).paint(painter, size);
    });
    chartView->setObjectName(QStringLiteral("playtimeChart"));
    chartView->setFixedHeight(ActivityPlaytimePainter::heightFor(period));
    column->addWidget(chartView);
    legendRow = new QHBoxLayout;
    legendRow->setSpacing(8);
    column->addLayout(legendRow);
    buildLegend();
    // Comes after buildLegend(), so that the fixed height has room for the legend row.
    body->setFixedHeight(body->sizeHint().height());
    card->setBody(body);
    card->setBodyHeight(body->height(), false);
    connect(grow, &ActivityChartGrowth::progressed, chartView, qOverload<>(&QWidget::update));
}

QString ActivityPlaytimeWidget::periodTotal(qint64 seconds, const AppLocalizations& texts)
{
    // Shows one unit, rounded down: 7199 s gives 1 and reads as one hour, while 3599 s gives 0
    // hours and falls through to 59 minutes.
    const qint64 hours = seconds / 3600;
    if (hours != 0)
        return hours == 1 ? texts.hourTitle() : texts.hoursTitle(int(hours));
    const qint64 minutes = seconds / 60;
    return minutes == 1 ? texts.minuteTitle() : texts.minutesTitle(int(minutes));
}

QString ActivityPlaytimeWidget::legendTotal(qint64 seconds, const AppLocalizations& texts)
{
    const qint64 minutes = seconds / 60;
    const qint64 hours = seconds / 3600;
    // Minutes appear only when they are not a whole number of hours: 5400 s is 90 minutes and
    // gives 1 hour 30, while 7230 s is 120 minutes and gives just 2 hours.
    if (minutes % 60 != 0)
        return texts.durationTitle(int(hours), int(minutes % 60));
    return hours == 1 ? texts.hourTitle() : texts.hoursTitle(int(hours));
}

QString ActivityPlaytimeWidget::totalText() const { return total->text(); }

void ActivityPlaytimeWidget::buildLegend()
{
    // A tapped entry is still running its handler when toggle() gets here, so the old entries are
    // hidden and left for the event loop to delete.
    for (ActivityLegendEntry* entry : entries)
    {
        legendRow->removeWidget(entry);
        entry->hide();
        entry->deleteLater();
    }
    entries.clear();
    // front() below needs at least one interval; without any, the legend stays empty.
    if (intervals.empty())
        return;
    const AppLocalizations& texts = AppLocalization::instance();
    // The first interval sets which kinds are listed and in what order. Each total then adds the
    // matching entries of all intervals by type, so their order within the other days does not
    // matter.
    for (const PlaytimeEntry& entry : intervals.front().entries)
    {
        qint64 seconds = 0;
        for (const PlaytimeDay& day : intervals)
            for (const PlaytimeEntry& other : day.entries)
                if (other.type == entry.type)
                    seconds += other.seconds;
        const QColor dot = !selection || *selection == entry.type ? ActivityPlaytimePainter::colourOf(entry.type) : SummaryPanelStyle::inactiveDot;
        // For a day the action stays empty, which gives the entry no hand cursor and makes its tap
        // do nothing.
        std::function<void()> onTap;
        if (period != ActivityType::day)
            onTap = [this, type = entry.type] { toggle(type); };
        auto* item = new ActivityLegendEntry(dot, PlaytimeTypeContent::name(entry.type), legendTotal(seconds, texts), std::move(onTap));
        // Equal stretch factors share the row's width among the entries.
        legendRow->addWidget(item, 1);
        entries.push_back(item);
    }
}

void ActivityPlaytimeWidget::toggle(PlaytimeType type)
{
    // Any selection clears; only an empty one takes the tapped kind.
    selection = selection ? std::nullopt : std::optional(type);
    // The dots depend on the selection, so the legend is rebuilt after it has changed; replay()
    // then signals progress, which repaints the chart with the same selection.
    buildLegend();
    grow->replay();
}
