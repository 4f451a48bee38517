#pragma once

#include <QPainter>
#include <QSizeF>

// The battery glyph in a 28 × 12 box: outline and terminal, up to four segments coloured by level, and the
// charging bolt with its light halo. A level that is not a number paints in the fullest colour.
class BatteryPainter
{
public:
    static constexpr QSizeF boxSize { 28, 12 };

    BatteryPainter(double level, bool isCharging) : level(level), isCharging(isCharging) {}

    void paint(QPainter& painter, QSizeF size) const;
    // True when the glyph looks different from the other painter's (a level that is not a number always does).
    bool shouldRepaint(const BatteryPainter& old) const;

    static QColor fillColor(double level);

private:
    double level;
    bool isCharging;
};
