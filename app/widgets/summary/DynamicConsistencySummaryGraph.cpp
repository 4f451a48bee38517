/*
 * Holds the run's hits and sections and passes them to SummaryDynamicConsistencyPainter on each
 * paint, together with the selected series and the reveal progress. A Tween started once after a
 * delay drives that progress. Changing the selection only repaints and does not restart the
 * reveal.
 */
#include "DynamicConsistencySummaryGraph.h"

#include "SummaryPanelStyle.h"

#include "utils/Scheduler.h"
#include "utils/painters/SummaryDynamicConsistencyPainter.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"

#include <QPainter>

DynamicConsistencySummaryGraph::DynamicConsistencySummaryGraph(std::vector<NoteHit> hits, std::vector<Midi> sections,
    bool jazzSectionNames, bool compact, QWidget* parent)
    : QWidget(parent), hits(std::move(hits)), sections(std::move(sections)), jazz(jazzSectionNames),
      reveal(new Tween(revealMs, this))
{
    setObjectName(QStringLiteral("dynamicConsistencyChart"));
    chartHeight = compact ? 100 : 160;
    // The section letters stand below the chart, in the room above the selector row.
    setFixedHeight(chartHeight + letterRoom);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(reveal, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    Scheduler::shared().schedule(std::chrono::milliseconds(revealDelayMs), this, [this] { reveal->forward(); });
}

void DynamicConsistencySummaryGraph::setSelected(std::optional<SummaryDynamicConsistencyType> series)
{
    // Choosing the same series again, or none twice, costs no repaint.
    if (series == selected)
        return;
    selected = series;
    update();
}

double DynamicConsistencySummaryGraph::revealValue() const { return reveal->curved(Curves::easeOut()); }

void DynamicConsistencySummaryGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    SummaryDynamicConsistencyPainter::Inputs inputs;
    inputs.hits = hits;
    inputs.sections = sections;
    inputs.jazzSectionNames = jazz;
    inputs.selected = selected;
    inputs.locale = SummaryPanelStyle::locale(this);
    inputs.progress = revealValue();
    // The painter gets only the chart's height, not the widget's, so that the letters it puts
    // below the chart land in the room reserved for them.
    SummaryDynamicConsistencyPainter(std::move(inputs)).paint(painter, QSizeF(width(), chartHeight));
}
