/*
 * Replaces the scroll bar's metrics, behaviour, geometry and painting, and passes other controls
 * on to the Fusion base. One helper computes the thumb's rectangle for both hit testing and
 * painting, so the thumb that is grabbed stays where it is drawn. The style keeps no state between
 * calls: position and pressed state come from the option it is given.
 */
#include "TambrixStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <algorithm>

namespace {

const QColor thumbColour(0, 0, 0, 0x59);
const QColor pressedThumbColour(0, 0, 0, 0x80);

// The thumb's place in the bar: its length follows the page's share of the content, at least shortestThumb.
QRect thumbRect(const QStyleOptionSlider& bar)
{
    const bool horizontal = bar.orientation == Qt::Horizontal;
    const QRect track = bar.rect;
    const int length = horizontal ? track.width() : track.height();
    const int range = bar.maximum - bar.minimum;
    // A track 400 long with a page of 100 and a range of 900 gives 400 * 100 / 1000 = 40. The
    // product is taken in 64 bits because long content can exceed an int.
    int thumb = range <= 0 ? length
                           : static_cast<int>(static_cast<qint64>(length) * bar.pageStep / (range + bar.pageStep));
    // A range of 1900 would give 20, which is raised to 32. On a track shorter than 32 the lower
    // limit drops to the track's length, since clamp needs its lower bound no greater than its
    // upper one.
    thumb = std::clamp(thumb, std::min(TambrixStyle::shortestThumb, length), length);
    // The position is mapped onto the space the thumb leaves free, so at the maximum its far end
    // meets the end of the track.
    const int start = QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - thumb,
                                                      bar.upsideDown);
    return horizontal ? QRect(track.left() + start, track.top(), thumb, track.height())
                      : QRect(track.left(), track.top() + start, track.width(), thumb);
}

} // namespace

// The proxy style takes ownership of the Fusion style it is given.
TambrixStyle::TambrixStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TambrixStyle::install()
{
    if (qobject_cast<TambrixStyle*>(QApplication::style()) == nullptr)
        QApplication::setStyle(new TambrixStyle);
}

int TambrixStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric)
    {
    case PM_ScrollBarExtent:
        return barExtent;
    case PM_ScrollBarSliderMin:
        return shortestThumb;
    // An overlap equal to the bar's whole extent lets the content run beneath it instead of giving
    // up 8 pixels.
    case PM_ScrollView_ScrollBarOverlap:
        return barExtent;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int TambrixStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    switch (hint)
    {
    case SH_ScrollBar_Transient:
        return 1;
    case SH_ScrollBar_ContextMenu:
        return 0;
    // A left click in the groove moves the thumb to that point rather than by a page.
    case SH_ScrollBar_LeftClickAbsolutePosition:
        return 1;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QRect TambrixStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect thumb = thumbRect(*bar);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    switch (part)
    {
    case SC_ScrollBarSlider:
        return thumb;
    case SC_ScrollBarGroove:
        return bar->rect;
    case SC_ScrollBarSubPage:
        return horizontal ? QRect(bar->rect.left(), bar->rect.top(), thumb.left() - bar->rect.left(), bar->rect.height())
                          : QRect(bar->rect.left(), bar->rect.top(), bar->rect.width(), thumb.top() - bar->rect.top());
    case SC_ScrollBarAddPage:
        // QRect's right and bottom are the last pixels inside, hence the + 1. With a bar of 400
        // from 0 and a thumb 40 long at 100, the part before is 100 long, and the part after
        // starts at 140 and is 260 long.
        return horizontal ? QRect(thumb.right() + 1, bar->rect.top(), bar->rect.right() - thumb.right(), bar->rect.height())
                          : QRect(bar->rect.left(), thumb.bottom() + 1, bar->rect.width(), bar->rect.bottom() - thumb.bottom());
    default:
        return {}; // no arrow buttons, no first and last
    }
}

void TambrixStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || bar == nullptr)
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // With nothing to scroll the thumb would fill the whole track, so none is drawn.
    if (bar->maximum <= bar->minimum)
        return;
    // Only the painting is inset: an 8 pixel bar shows a thumb 4 wide with a radius of 2, yet the
    // full 8 can be grabbed.
    const QRectF thumb = QRectF(thumbRect(*bar)).adjusted(thumbInset, thumbInset, -thumbInset, -thumbInset);
    const qreal radius = std::min(thumb.width(), thumb.height()) / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
    painter->setBrush(pressed ? pressedThumbColour : thumbColour);
    painter->drawRoundedRect(thumb, radius, radius);
    painter->restore();
}
