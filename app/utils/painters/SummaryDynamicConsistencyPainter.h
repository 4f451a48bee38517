#pragma once

#include "models/enums/SummaryDynamicConsistencyType.h"
#include "models/run/Midi.h"
#include "models/run/NoteHit.h"

#include <QLocale>
#include <QSizeF>

#include <optional>
#include <vector>

class QPainter;

// The dynamics chart of a run: bands for the song's sections with their letters, a 0 to 100 % grid, one
// dot per hit at its velocity and the rolling consistency as a line, the hits appearing from left to right
// as the reveal runs from 0 to 1.
class SummaryDynamicConsistencyPainter
{
public:
    struct Inputs
    {
        std::vector<NoteHit> hits {};
        std::vector<Midi> sections {};
        bool jazzSectionNames = false;
        std::optional<SummaryDynamicConsistencyType> selected {};
        QLocale locale {};
        double progress = 1;
    };

    static constexpr int window = 40;
    static inline const QColor lineColour { 0, 127, 213 };

    explicit SummaryDynamicConsistencyPainter(Inputs inputs) : in(std::move(inputs)) {}

    // The 40 values around hit k (all of them for 40 or fewer), the window sliding from the first 40 values
    // at the first hit to the last 40 at the last, interpolated between neighbours.
    static std::vector<double> getRollingConsistencies(const std::vector<double>& values, int k);
    static double mean(const std::vector<double>& values);

    // The line's points and the dots' centres as drawn, for the checks.
    std::vector<QPointF> linePoints(QSizeF size) const;
    std::vector<QPointF> dotCentres(QSizeF size) const;

    void paint(QPainter& painter, QSizeF size) const;
    bool shouldRepaint(const SummaryDynamicConsistencyPainter& previous) const;

private:
    struct Layout;
    Layout layout(QSizeF size) const;

    Inputs in;
};
