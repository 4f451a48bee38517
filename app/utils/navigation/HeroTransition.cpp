#include "HeroTransition.h"

#include "Route.h"
#include "ScaleHero.h"
#include "widgets/animation/Tween.h"

#include <QPainter>

namespace {

QPointF lerp(QPointF a, QPointF b, double p) { return a + (b - a) * p; }

} // namespace

HeroTransition::HeroTransition(HeroElement source, HeroElement destinationElement, QRectF from, QRectF to, Route* changing,
    bool arriving, QWidget* navigator)
    : QWidget(navigator)
    , origin(std::move(source))
    , target(std::move(destinationElement))
    , fromRect(from)
    , toRect(to)
    , route(changing)
    , forward(arriving)
{
    setObjectName(QStringLiteral("heroFlight"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The destination's picture is taken before either place is emptied.
    picture = target.picture ? target.picture() : QPixmap();
    if (picture.isNull() && origin.picture)
        picture = origin.picture();
    if (origin.setHidden)
        origin.setHidden(true);
    if (target.setHidden)
        target.setHidden(true);
    setGeometry(navigator->rect());
    if (route != nullptr && route->animation() != nullptr)
    {
        connect(route->animation(), &Tween::valueChanged, this, qOverload<>(&QWidget::update));
        connect(route->animation(), &Tween::finished, this, &HeroTransition::land);
        connect(route, &QObject::destroyed, this, &HeroTransition::land);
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

double HeroTransition::progress() const
{
    if (route == nullptr || route->animation() == nullptr)
        return 1;
    const double eased = route->curve().valueForProgress(route->animation()->value());
    return forward ? eased : 1 - eased;
}

QRectF HeroTransition::currentRect() const
{
    const double p = progress();
    const QPointF topLeft = lerp(fromRect.topLeft(), toRect.topLeft(), p);
    if (origin.viewScale && target.viewScale)
    {
        // The destination's element at its base size, scaled about its top-left corner.
        const double t = route != nullptr && route->animation() != nullptr
            ? route->curve().valueForProgress(route->animation()->value())
            : 1;
        const double scale = ScaleHero::flightScale(*origin.viewScale, *target.viewScale, t);
        return { topLeft, picture.deviceIndependentSize() * scale };
    }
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

void HeroTransition::land()
{
    if (origin.owner && origin.setHidden)
        origin.setHidden(false);
    if (target.owner && target.setHidden)
        target.setHidden(false);
    origin.setHidden = nullptr;
    target.setHidden = nullptr;
    hide();
    deleteLater();
}
