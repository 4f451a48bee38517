/*
 * Carries one picture across the navigator while a route animates. The constructor takes the
 * picture, empties both places and hooks onto the route's tween; each tween value triggers a
 * repaint, which works out the rectangle afresh. The end of the tween or the loss of the route
 * leads to land, which shows both elements again and deletes the flight.
 */
#include "HeroTransition.h"

#include "Route.h"
#include "ScaleHero.h"
#include "widgets/animation/Tween.h"

#include <QEvent>
#include <QPainter>

namespace {

QPointF lerp(QPointF a, QPointF b, double p) { return a + (b - a) * p; }

} // namespace

HeroTransition::HeroTransition(HeroElement source, HeroElement destinationElement, QRectF from, Place to, Route* changing,
    bool arriving, QWidget* navigator)
    : QWidget(navigator)
    , origin(std::move(source))
    , target(std::move(destinationElement))
    , fromRect(from)
    , toPlace(std::move(to))
    , route(changing)
    , forward(arriving)
{
    setObjectName(QStringLiteral("heroFlight"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The destination's picture is taken before either place is emptied.
    picture = target.picture ? target.picture() : QPixmap();
    // Falls back to the source's look; this too must come before the places are emptied.
    if (picture.isNull() && origin.picture)
        picture = origin.picture();
    if (origin.setHidden)
        origin.setHidden(true);
    if (target.setHidden)
        target.setHidden(true);
    // Covering the whole navigator makes this widget's coordinates the navigator's, so currentRect
    // can be painted without conversion.
    setGeometry(navigator->rect());
    navigator->installEventFilter(this);
    if (route != nullptr && route->animation() != nullptr)
    {
        connect(route->animation(), &Tween::valueChanged, this, qOverload<>(&QWidget::update));
        connect(route->animation(), &Tween::finished, this, &HeroTransition::land);
        connect(route, &QObject::destroyed, this, &HeroTransition::land);
    }
    else
    {
        // With no animation no finished signal would come, and both places would stay empty.
        land();
        return;
    }
    show();
    raise();
}

HeroTransition::~HeroTransition()
{
    // Gone with its navigator: the elements show again.
    if (origin.owner && origin.setHidden)
        origin.setHidden(false);
    if (target.owner && target.setHidden)
        target.setHidden(false);
}

double HeroTransition::eased() const
{
    // Either value makes progress 1, so a flight without its route counts as arrived.
    if (route == nullptr || route->animation() == nullptr)
        return forward ? 1 : 0;
    return route->curve().valueForProgress(route->animation()->value());
}

// A leaving route is read backwards: an eased value of 0.25 means 0.75 of the way.
double HeroTransition::progress() const { return forward ? eased() : 1 - eased(); }

QRectF HeroTransition::currentRect() const
{
    const double p = progress();
    const QRectF toRect = toPlace ? toPlace() : fromRect;
    const QPointF topLeft = lerp(fromRect.topLeft(), toRect.topLeft(), p);
    if (origin.viewScale && target.viewScale)
    {
        // The destination's element at its base size, scaled about its top-left corner.
        const double scale = ScaleHero::flightScale(*origin.viewScale, *target.viewScale, eased());
        // The position follows progress, but the scale is given the eased value, which is not
        // turned round for a leaving route.
        return { topLeft, picture.deviceIndependentSize() * scale };
    }
    // Halfway between widths of 40 and 200 the picture is 120 wide.
    return { topLeft, QSizeF(fromRect.size() + (toRect.size() - fromRect.size()) * p) };
}

void HeroTransition::paintEvent(QPaintEvent*)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(currentRect(), picture, QRectF());
}

bool HeroTransition::eventFilter(QObject* watched, QEvent* event)
{
    // The flight covers its navigator, whatever size that takes on the way.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The navigator must still handle the event itself.
    return false;
}

void HeroTransition::land()
{
    if (origin.owner && origin.setHidden)
        origin.setHidden(false);
    if (target.owner && target.setHidden)
        target.setHidden(false);
    // Cleared so that a second landing, or the destructor, does not show the elements again when a
    // later flight may have hidden them.
    origin.setHidden = nullptr;
    target.setHidden = nullptr;
    hide();
    // Deletion waits for the event loop because this runs inside a signal or the constructor.
    deleteLater();
}
