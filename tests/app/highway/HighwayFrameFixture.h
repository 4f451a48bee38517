#pragma once

#include "utils/painters/NoteHighwayCache.h"
#include "utils/painters/NoteHighwayGeometry.h"
#include "utils/painters/NoteHighwayPainter.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <vector>

// A song at a steady 120 bpm painted flat (no projection) into an image: flat y maps to image row y + 1200, so
// the whole drawn range from −H to the far end fits.
struct HighwayFrameFixture
{
    static constexpr double width = 600;
    static constexpr double height = 1200;
    static constexpr int rowOffset = 1200;

    std::vector<Midi> notes;
    std::vector<HighwayHit> hits;
    std::vector<double> bars;
    std::vector<QImage> countdown;
    NoteHighwayCache cache;
    NoteHighwayInputs inputs;

    HighwayFrameFixture()
    {
        inputs.secondsToBeats = [](double t) { return t * 2; };
        inputs.getCurrentSongBpm = [](double) { return 120.0; };
        inputs.streakLabel = QStringLiteral("STREAK");
    }

    Midi& addNote(double time, int number, int velocity = 100)
    {
        notes.push_back(Midi { static_cast<int>(notes.size()), time, 0.1, number, velocity });
        return notes.back();
    }

    NoteHighwayInputs frameInputs()
    {
        NoteHighwayInputs copy = inputs;
        copy.notes = notes;
        copy.noteHits = hits;
        copy.noteHitsIdentity = &hits;
        copy.barTimestamps = bars;
        copy.countdownImages = countdown;
        copy.cache = &cache;
        return copy;
    }

    QImage paint()
    {
        QImage image(static_cast<int>(width), static_cast<int>(2 * height + 400), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.translate(0, rowOffset);
        NoteHighwayPainter(frameInputs()).paint(painter, QSizeF(width, height));
        return image;
    }

    NoteHighwayGeometry geometry() const { return NoteHighwayGeometry::of(QSizeF(width, height), inputs.seconds * 2); }
    double yOf(double time) const { return geometry().yOfBeats(time * 2); }

    // A point just inside the upper edge of a head drawn at y: it shows the head's outer colour.
    QPoint headPoint(int lane, double y) const
    {
        const auto g = geometry();
        const double c = g.clampY(y);
        const double sy = (c / height * 2 + 1.4) / 2;
        const double ty = c + (1 - c / height) - 0.5;
        return QPoint(static_cast<int>(g.laneCentre(lane)), static_cast<int>(ty - 5 * sy) + rowOffset);
    }
    QPoint flat(double x, double y) const { return QPoint(static_cast<int>(x), static_cast<int>(y) + rowOffset); }

    static void save(const QImage& image, const QString& name)
    {
        QDir().mkpath(QStringLiteral("artefacts"));
        image.save(QStringLiteral("artefacts/") + name);
    }
};
