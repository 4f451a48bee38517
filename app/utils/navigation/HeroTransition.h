#pragma once

#include "HeroElement.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class Route;

// One element in flight between two pages of a navigator: drawn above the pages, it carries the destination
// element's picture from the source's place to the destination's along the animation of the route that
// changes. While it flies both elements leave their places empty; when the route has arrived or left, the
// flight ends and they show again.
class HeroTransition : public QWidget
{
    Q_OBJECT
public:
    // Where the destination element rests once its page has arrived, in the navigator's coordinates. Asked on
    // every frame, so a destination that moves while the pages change (a column that narrows) is followed.
    using Place = std::function<QRectF()>;

    // `from` in the navigator's coordinates; `forward` when the route arrives, false when it leaves.
    HeroTransition(HeroElement source, HeroElement destination, QRectF from, Place to, Route* route, bool forward,
        QWidget* navigator);
    ~HeroTransition() override;

    // How far along the flight is (0 at the source, 1 at the destination).
    double progress() const;
    // Where the picture is drawn now, in the navigator's coordinates.
    QRectF currentRect() const;
    const HeroElement& source() const { return origin; }
    const HeroElement& destination() const { return target; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void land();
    // The route animation's value through the route's curve.
    double eased() const;

    HeroElement origin;
    HeroElement target;
    QRectF fromRect;
    Place toPlace;
    QPointer<Route> route;
    bool forward;
    QPixmap picture;
};
