/*
 * Draws the song strip in one of two forms, picked by sectionForm from the inputs. The plain form
 * is a pill filled up to the thumb. The section form places the sections with sectionSpans, then
 * fills each and writes its letter, using either the summary's result or the thumb's position for
 * the colours. The inputs are fixed at construction, and the summary they point to must outlive
 * the painting.
 */
#include "ScrubberTrackImage.h"

#include "CornerPath.h"
#include "GradientStops.h"
#include "SampleTrackImage.h"
#include "TrackPaint.h"

#include "models/run/NoteHighwaySummary.h"
#include "models/run/SongSections.h"

#include <QPainter>
#include <QPainterPath>

const QColor ScrubberTrackImage::passedColour(0xFFC8B550);
const QColor ScrubberTrackImage::failedColour(0xFFE95D78);

std::vector<QColor> ScrubberTrackImage::playedA()
{
    return GradientStops::faded(Theme::green, { 1.0, 0.9, 0.8, 0.7, 0.6 });
}

std::vector<QColor> ScrubberTrackImage::playedB(PlayAlongMode mode)
{
    // In practice runs the base is the same green as played A, so only the lower opacities tell
    // neighbouring sections apart.
    const QColor base = mode == PlayAlongMode::practice ? Theme::green : Theme::accentBlue;
    return GradientStops::faded(base, { 0.8, 0.7, 0.6, 0.5, 0.4 });
}

bool ScrubberTrackImage::sectionForm() const
{
    // A summary selects the section form even without sections; paintSections then finds no spans
    // and draws nothing.
    return in.summary != nullptr || (!in.sections.empty() && in.mode == PlayAlongMode::practice);
}

QRectF ScrubberTrackImage::getPreferredRect(const QRectF& box, qreal trackHeight, bool) const
{
    return trackRect(box, trackHeight, in.summary == nullptr);
}

std::vector<std::pair<qreal, qreal>> ScrubberTrackImage::sectionSpans(const QRectF& track) const
{
    std::vector<std::pair<qreal, qreal>> spans;
    if (in.sections.empty())
        return spans;
    // The last section's end counts as the whole song's length, so the list must be in time order.
    // With an end of 120 and a track from 0, 300 wide, a section from 30 to 60 covers 75 to 150.
    const double songLength = in.sections.back().end();
    if (!(songLength > 0))
        return spans; // markers of no length place nothing
    for (const Midi& section : in.sections)
        spans.emplace_back(track.left() + section.timestamp / songLength * track.width(),
            track.left() + section.end() / songLength * track.width());
    return spans;
}

void ScrubberTrackImage::paint(QPainter& painter, const QRectF& box, QPointF thumbCentre, qreal trackHeight) const
{
    const QRectF track = getPreferredRect(box, trackHeight);
    if (sectionForm())
        paintSections(painter, track, thumbCentre);
    else
        paintPlain(painter, track, thumbCentre.x());
}

void ScrubberTrackImage::paintPlain(QPainter& painter, const QRectF& track, qreal tx) const
{
    TrackPaint::pillWithPlayedPart(painter, track, tx,
        GradientStops::vertical(track, SampleTrackImage::lightGradientColors()),
        GradientStops::vertical(track, playedB(in.mode)));
}

void ScrubberTrackImage::paintSections(QPainter& painter, const QRectF& track, QPointF thumb) const
{
    const auto spans = sectionSpans(track);
    if (spans.empty())
        return;
    // Spans, sections and letters are read with the same index, so there must be a letter for each
    // section.
    const std::vector<QString> letters = SongSections::letters(in.sections, in.jazzSectionNames);
    const qreal y0 = track.top();
    const qreal y1 = track.bottom();
    const qreal tx = thumb.x();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (size_t j = 0; j < spans.size(); ++j)
    {
        const QRectF rect(QPointF(spans[j].first, y0), QPointF(spans[j].second, y1));
        const qreal c = rect.center().x();
        // Only the outer ends of the strip are rounded, the first section's left and the last
        // one's right; a single section gets both.
        const QPainterPath shape = CornerPath::rounded(rect,
            CornerPath::both(j == 0, j + 1 == spans.size(), TrackPaint::pillRadius));
        if (in.summary != nullptr)
        {
            painter.fillPath(shape, in.summary->sectionPassed(in.sections[j]) ? passedColour : failedColour);
            if (j + 1 < spans.size())
                painter.fillRect(QRectF(rect.right() - jointWidth / 2, y0, jointWidth, y1 - y0), Qt::white);
        }
        else
        {
            const QBrush unplayed(GradientStops::vertical(rect,
                j % 2 == 0 ? SampleTrackImage::darkGradientColors() : SampleTrackImage::lightGradientColors()));
            const QBrush played(GradientStops::vertical(rect, j % 2 == 0 ? playedA() : playedB(in.mode)));
            // The right edge is excluded, so a thumb exactly on a border belongs to the section
            // that starts there and is not counted twice.
            const bool thumbInside = rect.left() <= tx && tx < rect.right() && y0 <= thumb.y() && thumb.y() < y1;
            if (thumbInside)
            {
                QPainterPath before;
                before.addRect(QRectF(QPointF(rect.left(), y0), QPointF(tx, y1)));
                QPainterPath after;
                after.addRect(QRectF(QPointF(tx, y0), QPointF(rect.right(), y1)));
                // Cutting the rounded shape, rather than filling two rectangles, keeps the strip's
                // round ends.
                painter.fillPath(shape.intersected(before), played);
                painter.fillPath(shape.intersected(after), unplayed);
            }
            else
            {
                // A thumb above or below the strip splits nothing; the section changes as a whole
                // once the thumb is past its centre.
                painter.fillPath(shape, tx > c ? played : unplayed);
            }
        }
        // The letter changes colour when the thumb passes the section's centre, where the letter
        // stands, also while the section is split.
        const bool white = in.summary != nullptr || tx > c;
        painter.setFont(in.letterStyle.font());
        painter.setPen(white ? QColor(Qt::white) : in.letterStyle.color);
        // The box is as wide as the track and centred on the section, so a narrow section does not
        // force its letter to wrap.
        const QRectF letterBox(c - track.width() / 2, (y0 + y1) / 2 - 50, track.width(), 100);
        painter.drawText(letterBox, Qt::AlignCenter | Qt::TextWordWrap, letters[j]);
        painter.setPen(Qt::NoPen);
    }
    painter.restore();
}
