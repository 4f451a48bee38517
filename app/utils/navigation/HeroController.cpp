#include "HeroController.h"

#include "HeroSource.h"
#include "HeroTransition.h"
#include "Navigator.h"
#include "Route.h"
#include "widgets/animation/Tween.h"

#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QPointer>

#include <map>

namespace {

constexpr const char* emptiedEffectName = "heroEmptied";
constexpr const char* opacityBeforeProperty = "heroOpacityBefore";

// Leaves a widget's place empty (its layout keeps the place) through an opacity of 0, or shows it again. A
// widget that already fades through an opacity effect of its own gets that opacity back afterwards.
void setWidgetEmptied(QWidget* widget, bool emptied)
{
    if (widget == nullptr)
        return;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (emptied)
    {
        if (widget->graphicsEffect() == nullptr)
        {
            effect = new QGraphicsOpacityEffect(widget);
            effect->setObjectName(QLatin1String(emptiedEffectName));
            effect->setOpacity(0);
            widget->setGraphicsEffect(effect);
        }
        else if (effect != nullptr && effect->objectName() != QLatin1String(emptiedEffectName)
            && !effect->property(opacityBeforeProperty).isValid())
        {
            effect->setProperty(opacityBeforeProperty, effect->opacity());
            effect->setOpacity(0);
        }
        return;
    }
    if (effect == nullptr)
        return;
    if (effect->objectName() == QLatin1String(emptiedEffectName))
        widget->setGraphicsEffect(nullptr);
    else if (const QVariant before = effect->property(opacityBeforeProperty); before.isValid())
    {
        effect->setOpacity(before.toDouble());
        effect->setProperty(opacityBeforeProperty, QVariant());
    }
}

// A plain widget's element: its whole rectangle, pictured by a grab, emptied by an invisible opacity layer
// (its place in the layout stays).
HeroElement widgetElement(QWidget* widget, const QString& tag)
{
    HeroElement element;
    element.tag = tag;
    element.owner = widget;
    element.rect = QRectF(widget->rect());
    QPointer<QWidget> guard(widget);
    element.picture = [guard] { return guard ? guard->grab() : QPixmap(); };
    element.setHidden = [guard](bool hidden) { setWidgetEmptied(guard, hidden); };
    return element;
}

// Every element the page shows, by tag; a tag shown twice is dropped.
std::map<QString, HeroElement> elementsOf(QWidget* page)
{
    std::map<QString, HeroElement> found;
    std::map<QString, int> counts;
    if (page == nullptr)
        return found;
    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    widgets.prepend(page);
    for (QWidget* widget : widgets)
    {
        if (widget != page && !widget->isVisibleTo(page))
            continue;
        std::vector<HeroElement> elements;
        if (const auto* source = dynamic_cast<const HeroSource*>(widget))
            elements = source->heroElements();
        const QVariant tag = widget->property(HeroController::tagProperty);
        if (tag.isValid() && !tag.toString().isEmpty())
            elements.push_back(widgetElement(widget, tag.toString()));
        for (HeroElement& element : elements)
        {
            if (++counts[element.tag] == 1)
                found.emplace(element.tag, std::move(element));
            else
                found.erase(element.tag);
        }
    }
    return found;
}

// The element's place in the navigator once its page is at rest: a route that animates has its page where
// the route puts it when the animation is done; a route at rest shows its page where it is.
QRectF placeOf(const HeroElement& element, QWidget* page, Route* route, bool animating, const Navigator& navigator)
{
    if (element.owner == nullptr || page == nullptr || route == nullptr)
        return {};
    if (!animating)
        return { element.owner->mapTo(&navigator, element.rect.topLeft()), element.rect.size() };
    const QRect stage = route->stage() != nullptr ? route->stage()->geometry() : navigator.rect();
    const QPointF origin = QPointF(stage.topLeft()) + QPointF(route->pageGeometry(QRect(QPoint(0, 0), stage.size()), *page).topLeft());
    return { origin + element.owner->mapTo(page, element.rect.topLeft()), element.rect.size() };
}

void activateLayouts(QWidget* page)
{
    // A page built a moment ago has not been laid out yet.
    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    widgets.prepend(page);
    for (QWidget* widget : widgets)
        if (widget->layout() != nullptr)
            widget->layout()->activate();
}

void startFlights(Navigator& navigator, Route* leaving, Route* entering, Route* animating, bool forward)
{
    if (animating->animation() == nullptr || !animating->animation()->isRunning())
        return;
    QWidget* fromPage = leaving->page();
    QWidget* toPage = entering->page();
    if (fromPage == nullptr || toPage == nullptr)
        return;
    activateLayouts(toPage);
    const std::map<QString, HeroElement> sources = elementsOf(fromPage);
    if (sources.empty())
        return;
    const std::map<QString, HeroElement> destinations = elementsOf(toPage);
    for (const auto& [tag, source] : sources)
    {
        const auto match = destinations.find(tag);
        if (match == destinations.end() || !source.owner || !match->second.owner)
            continue;
        const QRectF from = placeOf(source, fromPage, leaving, leaving == animating, navigator);
        HeroTransition::Place to = [element = match->second, page = QPointer<QWidget>(toPage),
                                       route = QPointer<Route>(entering), moving = entering == animating,
                                       nav = QPointer<Navigator>(&navigator)] {
            return nav ? placeOf(element, page, route, moving, *nav) : QRectF();
        };
        new HeroTransition(source, match->second, from, std::move(to), animating, forward, &navigator);
    }
}

} // namespace

void HeroController::setTag(QWidget* widget, const QString& tag)
{
    if (widget != nullptr)
        widget->setProperty(tagProperty, tag);
}

void HeroController::routeChanging(Navigator& navigator, Route* leaving, Route* entering, Route* animating, bool forward)
{
    if (leaving == nullptr || entering == nullptr || animating == nullptr)
        return;
    // With the new page's first frame, when its layout is done.
    QMetaObject::invokeMethod(&navigator,
        [nav = QPointer<Navigator>(&navigator), from = QPointer<Route>(leaving), to = QPointer<Route>(entering),
            moving = QPointer<Route>(animating), forward] {
            if (nav && from && to && moving)
                startFlights(*nav, from, to, moving, forward);
        },
        Qt::QueuedConnection);
}

std::vector<HeroTransition*> HeroController::flightsOf(const Navigator& navigator)
{
    std::vector<HeroTransition*> flights;
    for (HeroTransition* flight : navigator.findChildren<HeroTransition*>(Qt::FindDirectChildrenOnly))
        if (!flight->isHidden()) // a landed flight hides until it is deleted
            flights.push_back(flight);
    return flights;
}
