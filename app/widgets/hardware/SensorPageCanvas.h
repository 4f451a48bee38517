#pragma once

#include <QWidget>

#include <functional>

// The picture box of the second-generation sensor pages: 412 × 726 points, cut to the space the page has
// (keeping its top-left corner, centred in a wider page) and drawn scaled about the middle of its top edge,
// by 375/412 in windows at least 800 points high and proportionally less in lower ones. Its content paints
// in the box's own points; presses and taps are reported in them too.
class SensorPageCanvas : public QWidget
{
    Q_OBJECT
public:
    static constexpr double canvasWidth = 412;
    static constexpr double canvasHeight = 726;
    // The animations' top edge in the box, and their own size.
    static constexpr double animationTop = -130;
    static constexpr double animationHeight = 856;
    // How far above its bottom edge a box fitted to its height fades into the page.
    static constexpr int fadeHeight = 40;

    using Paint = std::function<void(QPainter&)>;

    explicit SensorPageCanvas(Paint paint, QWidget* parent = nullptr);

    // The width the box is scaled to: 375 in a window of 800 points or more, else height × 375 / 800.
    static double scaledWidth(double windowHeight);
    double scale() const;
    // Whether the scale also keeps the whole box within the widget's height (for a box above other controls).
    void setFitsHeight(bool fits) { fitsHeight = fits; }
    // From the box's points to the widget's, and back.
    QTransform transform() const;
    QPointF toCanvas(QPointF widgetPoint) const;
    // The box before scaling: the part of 412 × 726 the widget has room for.
    QSizeF cutSize() const;

    QSize sizeHint() const override { return QSize(375, 726); }

signals:
    void pressed(QPointF canvasPoint);
    void tapped(QPointF canvasPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Paint paintContent;
    bool pressInside = false;
    bool fitsHeight = false;
};
