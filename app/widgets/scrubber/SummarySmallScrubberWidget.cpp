/*
 * Paints a summary's sections with the track drawing of the thin run strip, reading the referenced
 * summary anew at each paint and keeping no copy.
 */
#include "SummarySmallScrubberWidget.h"

#include "SmallScrubberWidget.h"

#include "models/run/NoteHighwaySummary.h"
#include "utils/painters/ScrubberTrackImage.h"

#include <QPainter>

SummarySmallScrubberWidget::SummarySmallScrubberWidget(const NoteHighwaySummary& summary, QWidget* parent)
    : QWidget(parent), summary(summary)
{
    setObjectName(QStringLiteral("summarySmallScrubber"));
    setFixedHeight(SmallScrubberWidget::stripHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SummarySmallScrubberWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The summary is passed to the track as well as its sections. With value 0 and no thumb the
    // strip shows no playing position.
    const ScrubberTrackImage track({ summary.sections, Theme::text(Theme::TextRole::labelLarge),
        PlayAlongMode::performance, &summary, summary.jazzSectionNames });
    SmallScrubberWidget::paintStrip(painter, QRectF(rect()), track, 0, nullptr);
}
