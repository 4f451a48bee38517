#pragma once

#include "SliderShapes.h"

#include "models/enums/PlayAlongMode.h"
#include "models/run/Midi.h"
#include "utils/styles/Theme.h"

#include <QColor>

#include <vector>

struct NoteHighwaySummary;

// The song strip's track. On a run it is a pale pill filled up to the play position (blue, or green in
// practice runs); a practice run with sections shows each section in alternating greys with its letter,
// played sections in green. On the summary every section is coloured by whether it was passed, with white
// joints between them.
class ScrubberTrackImage : public SliderTrackShape
{
public:
    struct Inputs
    {
        std::vector<Midi> sections {}; // the section starts, by time
        TextStyle letterStyle {};
        PlayAlongMode mode = PlayAlongMode::performance;
        const NoteHighwaySummary* summary = nullptr; // not owned; given on the summary only
        bool jazzSectionNames = false;
    };

    static const QColor passedColour;
    static const QColor failedColour;
    static constexpr qreal jointWidth = 2;

    explicit ScrubberTrackImage(Inputs inputs) : in(std::move(inputs)) {}

    // Played A and played B: the alternating fills of played sections (B is also the plain strip's fill).
    static std::vector<QColor> playedA();
    static std::vector<QColor> playedB(PlayAlongMode mode);

    // The section form shows each section; the plain form only the played part.
    bool sectionForm() const;
    // The x range of each section on the track, in list order.
    std::vector<std::pair<qreal, qreal>> sectionSpans(const QRectF& track) const;

    QRectF getPreferredRect(const QRectF& box, qreal trackHeight, bool enabled = true) const override;
    void paint(QPainter& painter, const QRectF& box, QPointF thumbCentre, qreal trackHeight) const override;

private:
    void paintPlain(QPainter& painter, const QRectF& track, qreal tx) const;
    void paintSections(QPainter& painter, const QRectF& track, QPointF thumb) const;

    Inputs in;
};
