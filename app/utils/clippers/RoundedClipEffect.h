#pragma once

#include <QGraphicsEffect>

// Clips a widget and its children to a rounded rectangle with smooth edges (a widget mask only cuts whole
// pixels, which leaves stepped corners).
class RoundedClipEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    // Which corners are rounded: all four, or the top two only (a sheet standing on the window's bottom edge).
    enum class Corners
    {
        all,
        top,
    };

    explicit RoundedClipEffect(qreal radius, QObject* parent = nullptr);
    RoundedClipEffect(qreal radius, Corners corners, QObject* parent = nullptr);

protected:
    void draw(QPainter* painter) override;

private:
    qreal radius;
    Corners corners = Corners::all;
};
