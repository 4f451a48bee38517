/*
 * Builds a summary panel with a headline percentage, a painted chart and a two-entry legend that
 * acts as a filter. The intervals stay as given at construction; what changes afterwards is the
 * selection and the growth's progress. A tap on a legend entry goes to toggle(), which changes the
 * selection, rebuilds the legend and replays the growth. The growth's signal then makes the chart
 * view repaint, and its callback hands the current members to the painter.
 */
#include "ActivityDynamicConsistencyWidget.h"

#include "ActivityChartGrowth.h"
#include "ActivityLegendEntry.h"

#include "models/enums/DynamicConsistencyTypeExtension.h"
#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "utils/painters/ActivityChartFrame.h"
#include "utils/painters/ActivityDynamicConsistencyPainter.h"
#include "utils/painters/DynamicConsistencyPainter.h"
#include "utils/styles/Theme.h"
#include "widgets/summary/PaintedView.h"
#include "widgets/summary/SummaryPanelStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

ActivityDynamicConsistencyWidget::ActivityDynamicConsistencyWidget(ActivityType givenPeriod, std::vector<DynamicConsistencyDay> items,
    QTimeZone givenZone, SummaryPanel::InfoCallback openTooltip, QWidget* parent)
    : QWidget(parent), period(givenPeriod), intervals(std::move(items)), zone(std::move(givenZone)), grow(new ActivityChartGrowth(this))
{
    setObjectName(QStringLiteral("activityDynamics"));
    const AppLocalizations& texts = AppLocalization::instance();
    SummaryPanel::Options options;
    options.title = texts.dynamicConsistencyTitle();
    options.onInfo = std::move(openTooltip);
    options.infoTitle = texts.dynamicConsistencyTitle();
    options.infoDescription = texts.dynamicConsistencyDescription();
    card = new SummaryPanel(std::move(options), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);

    percent = new QLabel(card);
    percent->setObjectName(QStringLiteral("dynamicsPercent"));
    percent->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    card->setTrailing(percent);

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(24, 0, 24, 8);
    column->setSpacing(8);
    // The callback captures the widget and not its values, so each call sees the current selection
    // and progress, and an update() of the view is enough to show a change.
    chartView = new PaintedView([this](QPainter& painter, QSizeF size) {
        ActivityDynamicConsistencyPainter::Inputs in;
        in.intervals = intervals;
        in.period = period;
        in.progress = grow->progress();
        in.locale = SummaryPanelStyle::locale(this);
        in.selected = selection;
        in.zone = zone;
        ActivityDynamicConsistencyPainter(std::move(in)).paint(painter, size);
    });
    chartView->setObjectName(QStringLiteral("dynamicsChart"));
    chartView->setFixedHeight(ActivityDynamicConsistencyPainter::height + ActivityChartFrame::lowerLabelsDrop(period));
    column->addWidget(chartView);
    legendRow = new QHBoxLayout;
    legendRow->setSpacing(24);
    // Two stretches frame the row and keep the entries centred; buildLegend() inserts between them
    // and relies on the first one being at index 0.
    legendRow->addStretch(1);
    legendRow->addStretch(1);
    column->addLayout(legendRow);
    buildLegend();
    // The height is measured after buildLegend(), since the size hint has to include the legend
    // row.
    body->setFixedHeight(body->sizeHint().height());
    card->setBody(body);
    card->setBodyHeight(body->height(), false);
    connect(grow, &ActivityChartGrowth::progressed, chartView, qOverload<>(&QWidget::update));
    refreshHeadline();
}

void ActivityDynamicConsistencyWidget::refreshHeadline()
{
    percent->setText(LocaleFormats::percent(ActivityDynamicConsistencyPainter::headline(intervals), SummaryPanelStyle::locale(this)));
    const QColor colour = ActivityDynamicConsistencyPainter::headlineColour(intervals);
    percent->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    // Kept as a property so that percentColour() can return the colour without reading it back
    // from the style sheet.
    percent->setProperty("colour", colour);
}

void ActivityDynamicConsistencyWidget::changeEvent(QEvent* event)
{
    // The locale is looked up through this widget, so the percentage is formatted again once the
    // widget has a new parent.
    if (event->type() == QEvent::ParentChange)
        refreshHeadline();
    QWidget::changeEvent(event);
}

void ActivityDynamicConsistencyWidget::buildLegend()
{
    // An entry's own tap can lead here through toggle(), so it must outlive this call: it is
    // hidden now and deleted later by the event loop.
    for (ActivityLegendEntry* entry : entries)
    {
        legendRow->removeWidget(entry);
        entry->hide();
        entry->deleteLater();
    }
    entries.clear();
    // Index 0 is the leading stretch, so hands goes to 1 and feet to 2, which leaves the other
    // stretch last. Removing the old entries first makes these indices valid on every rebuild.
    int position = 1;
    for (const DynamicConsistencyType type : { DynamicConsistencyType::hands, DynamicConsistencyType::feet })
    {
        const QColor own = type == DynamicConsistencyType::hands ? DynamicConsistencyPainter::handsColor : DynamicConsistencyPainter::feetColor;
        // With no selection both dots keep their own colour; with hands selected, the feet dot
        // turns inactive.
        const QColor dot = !selection || *selection == type ? own : SummaryPanelStyle::inactiveDot;
        auto* item = new ActivityLegendEntry(dot, DynamicConsistencyTypeExtension::name(type), QString(), [this, type] { toggle(type); });
        legendRow->insertWidget(position++, item);
        entries.push_back(item);
    }
}

void ActivityDynamicConsistencyWidget::toggle(DynamicConsistencyType type)
{
    // A tap while something is selected clears the filter, whichever entry was tapped: with hands
    // selected, a tap on feet shows both again and does not switch to feet.
    selection = selection ? std::nullopt : std::optional(type);
    buildLegend();
    grow->replay();
    chartView->update();
}

QString ActivityDynamicConsistencyWidget::percentText() const { return percent->text(); }

QColor ActivityDynamicConsistencyWidget::percentColour() const { return percent->property("colour").value<QColor>(); }
