#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

// The application's continuous slider from 0 to 1: a rounded track filled in the slider's colour up to an
// image thumb. Every movement is reported. Turned upright it runs from bottom to top, its thumb still
// standing upright (the mixer strips).
class TambrixSlider : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal trackHeight = 8;
    static inline const QColor blue { 0xFF007FD5 };

    struct Options
    {
        double value = 0;
        bool light = false; // which thumb picture
        std::function<void(double)> onChanged {};
        bool upright = false;
        QColor trackColour = blue;
    };

    explicit TambrixSlider(Options options, QWidget* parent = nullptr);

    // A new input value (the shown value follows it).
    void setValue(double value);
    double value() const { return shown; }
    // The slider's box along its length: the track is inset by the thumb's overlay from both ends.
    QRectF trackRect() const;
    // The value at a point of the widget, along the track, clamped to 0…1.
    double valueAt(QPointF point) const;
    // The thumb's centre in the horizontal frame the slider paints in.
    QPointF thumbCentre() const;
    bool thumbLoaded() const { return thumb.has_value(); }
    void setTrackColour(const QColor& colour);

    QSize sizeHint() const override;

protected:
    // A movement to the value; the step slider snaps it to its stops.
    virtual void moved(double value);
    // The horizontal frame the track and thumb are painted in (the widget, or the widget turned upright).
    virtual QRectF paintBox() const;
    // Paints the track and the thumb in the horizontal frame.
    void paintSlider(QPainter& painter) const;
    void setShownValue(double value);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    Options options;

private:
    void setupImage();

    double shown = 0;
    std::optional<QImage> thumb;
    bool imageRequested = false;
};
