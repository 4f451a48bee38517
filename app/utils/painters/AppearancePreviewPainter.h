#pragma once

#include <QColor>
#include <QPainter>
#include <QSizeF>

#include <vector>

// The picture of an appearance card: a rounded box filled with a radial gradient whose centre sits one
// tenth of the height below the middle and whose focal point is the bottom centre, with a small note
// highway drawn over it. The gradient runs through the colours in the order given.
class AppearancePreviewPainter
{
public:
    static constexpr qreal cornerRadius = 20;
    // Relative to the box: the centre at (0, 0.2) in units of half the box, the radius a share of the
    // shorter side.
    static constexpr qreal centreY = 0.2;
    static constexpr qreal radius = 0.9;

    explicit AppearancePreviewPainter(std::vector<QColor> colors) : colors(std::move(colors)) {}

    // The gradient's colours for an appearance's colour list: the list in reverse order, then the background.
    static std::vector<QColor> gradientColors(const std::vector<QColor>& accentColors, const QColor& background);

    void paint(QPainter& painter, QSizeF size) const;

private:
    std::vector<QColor> colors;
};
