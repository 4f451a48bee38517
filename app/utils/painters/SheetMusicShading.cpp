/*
 * Looks up a note's judgement in the index, turns it into a colour and wraps that colour in a
 * repeating vertical gradient.
 */
#include "SheetMusicShading.h"

#include "SheetMusicIndex.h"

#include <QLinearGradient>

QColor SheetMusicShading::judgementColor(const Midi& midi, bool judged) const
{
    const std::optional<TimingAccuracy> accuracy = index != nullptr ? index->judgement(midi.index) : std::nullopt;
    // A missing index ends here as well, so the accuracy can be dereferenced further down.
    if (!accuracy || !judged)
        return Qt::black;
    // After a pause in performance, the notes up to the pause point are played again.
    if (mode == PlayAlongMode::performance && midi.timestamp >= now - 0.01 && !replayStretch.empty()
        && now - 0.01 < replayStretch.back())
        return QColor::fromRgba(replayedColor);
    return QColor::fromRgba(*accuracy == TimingAccuracy::perfect ? perfectColor : wrongColor);
}

QBrush SheetMusicShading::shader(const Midi& midi, bool judged, double headY) const
{
    const QColor colour = judgementColor(midi, judged);
    // Black means there is no judgement to show, so a plain brush replaces the gradient.
    if (colour == Qt::black)
        return QBrush(Qt::black);
    // Both ends share one x, so the colour varies only with y.
    QLinearGradient gradient(QPointF(0.5, 5), QPointF(0.5, headY - 39));
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, colour);
    gradient.setSpread(QGradient::RepeatSpread);
    return QBrush(gradient);
}
