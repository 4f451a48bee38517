#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <QString>

class QPainter;

// A line of text whose digits stand in cells as wide as the font's widest digit (tabular figures), so a
// number that changes keeps its width and does not make its neighbours jump. Other characters keep their
// own width. Qt's fonts here offer no switch for the font's own tabular digits, so they are laid out by hand.
class TabularFigures
{
public:
    explicit TabularFigures(const QFont& font);

    qreal width(const QString& text) const;
    // Draws the line in the box, vertically centred, at the box's left, centre or right.
    void draw(QPainter& painter, const QRectF& box, const QString& text, Qt::Alignment alignment) const;

private:
    qreal advance(QChar character) const;

    QFont font;
    QFontMetricsF metrics;
    qreal digitCell = 0;
};
