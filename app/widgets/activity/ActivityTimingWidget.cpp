/*
 * The card is assembled once in the constructor from a copy of the intervals, and these do not
 * change afterwards. The chart paints from the members each time it is drawn, and the growth
 * object drives redraws through its progress signal. The header percentage is computed from the
 * same intervals by the painter's static functions, so number, colour and bars rest on the same
 * data. Only the headline is refreshed later, when the widget gets another parent.
 */
#include "ActivityTimingWidget.h"

#include "ActivityChartGrowth.h"

#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "utils/painters/ActivityChartFrame.h"
#include "utils/painters/ActivityTimingAccuracyPainter.h"
#include "utils/styles/Theme.h"
#include "widgets/summary/PaintedView.h"
#include "widgets/summary/SummaryPanelStyle.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

// The moves fill the members in their declared order, and the chart callback reads those members
// rather than the parameters, which are empty after the move.
ActivityTimingWidget::ActivityTimingWidget(ActivityType givenPeriod, std::vector<TimingAccuracyItem> items, QTimeZone givenZone,
    SummaryPanel::InfoCallback openTooltip, QWidget* parent)
    : QWidget(parent), period(givenPeriod), intervals(std::move(items)), zone(std::move(givenZone)), grow(new ActivityChartGrowth(this))
{
    setObjectName(QStringLiteral("activityTiming"));
    const AppLocalizations& texts = AppLocalization::instance();
    SummaryPanel::Options options;
    options.title = texts.timingAccuracyTitle();
    options.onInfo = std::move(openTooltip);
    options.infoTitle = texts.timingAccuracyTitle();
    options.infoDescription = texts.timingAccuracyDescription();
    card = new SummaryPanel(std::move(options), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);

    percent = new QLabel(card);
    percent->setObjectName(QStringLiteral("timingPercent"));
    percent->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    card->setTrailing(percent);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 0, 24, 8);
    // The callback captures this and runs at each paint, so it picks up the current growth
    // progress and locale. The intervals are copied into the inputs because the member is needed
    // again for the next frame.
    chartView = new PaintedView([this](QPainter& painter, QSizeF size) {
        ActivityTimingAccuracyPainter::Inputs in;
        in.intervals = intervals;
        in.progress = grow->progress();
        in.locale = SummaryPanelStyle::locale(this);
        in.period = period;
        in.zone = zone;
        ActivityTimingAccuracyPainter(std::move(in)).paint(painter, size);
    });
    chartView->setObjectName(QStringLiteral("timingChart"));
    // The extra height depends on the period, which is fixed for the life of the card, so the
    // chart height is set once.
    chartView->setFixedHeight(ActivityTimingAccuracyPainter::height + ActivityChartFrame::lowerLabelsDrop(period));
    column->addWidget(chartView);
    // The size hint counts the chart and the 8 pixel bottom margin, so this must come after the
    // chart is added. Fixing the height also resizes the body at once, and the card is then given
    // that value.
    body->setFixedHeight(body->sizeHint().height());
    card->setBody(body);
    card->setBodyHeight(body->height(), false);
    connect(grow, &ActivityChartGrowth::progressed, chartView, qOverload<>(&QWidget::update));
    refreshHeadline();
}

// Needs percent to exist, so the constructor calls it last.
void ActivityTimingWidget::refreshHeadline()
{
    percent->setText(LocaleFormats::percent(ActivityTimingAccuracyPainter::headline(intervals), SummaryPanelStyle::locale(this)));
    const QColor colour = ActivityTimingAccuracyPainter::headlineColour(intervals);
    percent->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    // Keeps the colour itself beside the style sheet, so percentColour() can return it without
    // parsing text.
    percent->setProperty("colour", colour);
}

void ActivityTimingWidget::changeEvent(QEvent* event)
{
    // The locale is looked up from this widget, and a new parent may give another one, so the
    // percentage is formatted again.
    if (event->type() == QEvent::ParentChange)
        refreshHeadline();
    QWidget::changeEvent(event);
}

QString ActivityTimingWidget::percentText() const { return percent->text(); }

QColor ActivityTimingWidget::percentColour() const { return percent->property("colour").value<QColor>(); }
