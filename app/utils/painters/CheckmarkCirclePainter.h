#pragma once

#include <QColor>
#include <QPainter>
#include <QSizeF>

// The ring that closes around the completion check mark: an arc from the top, clockwise through the share
// `value` (0 to 1) of a full turn.
class CheckmarkCirclePainter
{
public:
    static inline const QColor colour { 0xFF2F8400 };
    static constexpr qreal strokeWidth = 5;

    explicit CheckmarkCirclePainter(double value) : progress(value) {}

    void paint(QPainter& painter, QSizeF size) const;

private:
    double progress;
};
