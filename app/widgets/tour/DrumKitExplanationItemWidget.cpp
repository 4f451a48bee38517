/*
 * Lays out, paints and takes presses for a tour marker, working in the parent's coordinates
 * throughout. The constructor fixes an origin from the item's anchor; the marker, line and name
 * shapes are computed from it on demand, and place() turns their union into the widget's geometry
 * and mask. placeLabels() searches for sides across a whole group and hands each marker its result
 * through setLabelSide(). Painting shifts the painter back by the widget's position, so the same
 * shapes serve layout, clash tests and drawing.
 */
#include "DrumKitExplanationItemWidget.h"

#include "screens/tour/DrumKitTourHooks.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <functional>

namespace {

// In degrees; a negative angle turns anticlockwise on screen, so the name rises to the right. The
// shape used for the mask and the painted text must share this value, or the mask would cut into
// the letters.
constexpr qreal labelTilt = -8;
constexpr qreal labelGap = 4;

TextStyle labelStyle(const QColor& colour) { return Theme::text(Theme::TextRole::bodyMedium).withWeight(700).withColor(colour); }

} // namespace

DrumKitExplanationItemWidget::DrumKitExplanationItemWidget(DrumKitExplanationItemType item, double halfHeight, double shift,
    bool hidden, bool colouredMarker, QWidget* parent)
    : QWidget(parent), type(item), hiddenFlag(hidden), coloured(colouredMarker), fade(new Tween(fadeMs, this))
{
    setObjectName(QStringLiteral("tourMarker"));
    const QPointF anchor = DrumKitExplanationItemContent::anchor(item);
    // The casts drop the fraction, so the origin sits on whole pixels: an anchor x of 40.6 with a
    // shift of 10 gives 30.
    origin = QPointF(int(anchor.x() - shift), int(halfHeight + anchor.y()));
    place();
    // The tween holds how far the marker has faded: 0 is fully shown, 1 fully gone. Setting the
    // value directly gives the first state without an animation.
    fade->setValue(hidden ? 1 : 0);
    connect(fade, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    setCursor(hidden ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

QString DrumKitExplanationItemWidget::name() const
{
    return DrumKitExplanationItemContent::name(type, LocalizationHelperStateless::localizations(this));
}

QSizeF DrumKitExplanationItemWidget::labelSize() const
{
    // The colour does not affect the metrics, so any would do here; the weight and text role must
    // match what paintEvent() draws.
    const QFontMetricsF metrics(labelStyle(Theme::orange).font());
    return { metrics.horizontalAdvance(name()), metrics.height() };
}

QRectF DrumKitExplanationItemWidget::markerRect() const
{
    const bool upper = DrumKitExplanationItemContent::isUpper(type);
    return { origin + QPointF(0, upper ? 0 : DrumKitExplanationItemContent::lineLength(type)), QSizeF(markerSize, markerSize) };
}

QRectF DrumKitExplanationItemWidget::lineRect() const
{
    const bool upper = DrumKitExplanationItemContent::isUpper(type);
    const int line = DrumKitExplanationItemContent::lineLength(type);
    // Centres the 3-wide line under the marker: 25 / 2 - 1.5 = 11, so it covers 11 to 14.
    return { origin + QPointF(markerSize / 2.0 - 1.5, upper ? markerSize : 0), QSizeF(3, line) };
}

QPainterPath DrumKitExplanationItemWidget::labelShape(LabelSide labelSide) const
{
    const QRectF marker = markerRect();
    const QSizeF size = labelSize();
    // Distance between the centres of marker and name: for a name 20 high, 12.5 + 4 + 10 = 26.5.
    // The gap is measured before the tilt.
    const qreal awayOffset = marker.height() / 2 + labelGap + size.height() / 2;
    const qreal awayY = marker.center().y() + (DrumKitExplanationItemContent::isUpper(type) ? -awayOffset : awayOffset);
    QPointF centre;
    switch (labelSide)
    {
    case LabelSide::right:
        centre = QPointF(marker.right() + labelGap + size.width() / 2, marker.center().y());
        break;
    case LabelSide::left:
        centre = QPointF(marker.left() - labelGap - size.width() / 2, marker.center().y());
        break;
    case LabelSide::away:
        centre = QPointF(marker.center().x(), awayY);
        break;
    case LabelSide::awayRight:
        centre = QPointF(marker.left() + size.width() / 2, awayY);
        break;
    case LabelSide::awayLeft:
        centre = QPointF(marker.right() - size.width() / 2, awayY);
        break;
    }
    QTransform tilt;
    // Qt applies the later call to the points first, so the box is turned about its own centre and
    // then moved into place. The reverse order would swing it around the parent's origin.
    tilt.translate(centre.x(), centre.y());
    tilt.rotate(labelTilt);
    QPainterPath shape;
    shape.addRect(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
    return tilt.map(shape);
}

void DrumKitExplanationItemWidget::setLabelSide(LabelSide labelSide)
{
    side = labelSide;
    // The name's box is part of the widget's bounds, so a new side changes both geometry and mask.
    place();
    update();
}

void DrumKitExplanationItemWidget::place()
{
    // toAlignedRect() rounds outwards, so no fractional edge of the drawing is lost.
    const QRect drawn = markerRect().united(lineRect()).united(labelRect()).toAlignedRect();
    setGeometry(drawn);
    // The widget shows (and takes presses on) its marker, line and name only; presses between them belong to
    // whatever lies below.
    QRegion taken(markerRect().united(lineRect()).translated(-drawn.topLeft()).toAlignedRect());
    taken += QRegion(labelShape().translated(-drawn.topLeft()).toFillPolygon().toPolygon());
    setMask(taken);
}

void DrumKitExplanationItemWidget::placeLabels(const std::vector<DrumKitExplanationItemWidget*>& markers, const QRectF& area)
{
    // The order is the order of preference: the search keeps the first side that leads to a full
    // solution.
    constexpr LabelSide sides[] = { LabelSide::right, LabelSide::left, LabelSide::away, LabelSide::awayRight, LabelSide::awayLeft };
    // What a name may not meet: every other marker with its line, and the names placed before it.
    const auto clear = [&](size_t index, const QPainterPath& label, const std::vector<QPainterPath>& placed) {
        if (!area.contains(label.boundingRect()))
            return false;
        for (size_t other = 0; other < markers.size(); ++other)
            if (other != index && (label.intersects(markers[other]->markerRect()) || label.intersects(markers[other]->lineRect())))
                return false;
        for (const QPainterPath& name : placed)
            if (label.intersects(name))
                return false;
        return true;
    };
    std::vector<LabelSide> chosen(markers.size(), LabelSide::right);
    std::vector<QPainterPath> placed;
    // A depth-first search over the sides: eight markers of five sides each, cut short at every clash.
    std::function<bool(size_t)> choose = [&](size_t index) {
        // Past the last marker every name has a place. An empty list also ends here at once, as a
        // success.
        if (index == markers.size())
            return true;
        for (const LabelSide side : sides)
        {
            // The shape is asked for a trial side without moving the widget; marker and line
            // rectangles do not depend on the side, so the tests stay valid during the search.
            const QPainterPath label = markers[index]->labelShape(side);
            if (!clear(index, label, placed))
                continue;
            chosen[index] = side;
            placed.push_back(label);
            if (choose(index + 1))
                return true;
            // A later marker found no side, so this name is withdrawn before the next side is
            // tried; otherwise it would count as an obstacle. The entry in chosen needs no
            // undoing, as the next fit overwrites it.
            placed.pop_back();
        }
        return false;
    };
    // A failed search leaves sides from abandoned attempts in chosen, hence the reset.
    if (!choose(0))
        std::fill(chosen.begin(), chosen.end(), LabelSide::right);
    for (size_t index = 0; index < markers.size(); ++index)
        markers[index]->setLabelSide(chosen[index]);
}

void DrumKitExplanationItemWidget::setHidden(bool hidden)
{
    if (hidden == hiddenFlag)
        return;
    // The flag changes at once, so presses are ignored from the start of the fade-out, not from
    // its end.
    hiddenFlag = hidden;
    setCursor(hidden ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (hidden)
        fade->forward();
    else
        fade->reverse();
}

double DrumKitExplanationItemWidget::opacity() const
{
    return 1 - fade->value();
}

QColor DrumKitExplanationItemWidget::colour() const
{
    return coloured ? DrumKitExplanationItemContent::colour(type) : Theme::orange;
}

void DrumKitExplanationItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (hiddenFlag || event->button() != Qt::LeftButton)
        return;
    DrumKitTourHooks::shared().showExplanationDialog(this, type);
}

void DrumKitExplanationItemWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    // Lets the parent-coordinate rectangles be used unchanged on this widget's own surface.
    painter.translate(-pos());
    const QColor shade = colour();
    const bool upper = DrumKitExplanationItemContent::isUpper(type);
    const QRectF marker = markerRect();
    const QRectF line = lineRect();

    // The line fades out towards the drum.
    QLinearGradient towards(line.center().x(), upper ? line.top() : line.bottom(), line.center().x(), upper ? line.bottom() : line.top());
    towards.setColorAt(0, shade);
    QColor clear = shade;
    clear.setAlpha(0);
    towards.setColorAt(1, clear);
    painter.fillRect(line, towards);

    QPixmap play = AssetPath::pixmap(QStringLiteral("assets/images/onboarding/onboarding-play-button.png"), devicePixelRatioF());
    QPainter tint(&play);
    // SourceIn keeps the picture's alpha and replaces its colour, which tints the button to the
    // marker's shade. QPixmap is implicitly shared and detaches when painted on, so other holders
    // of the picture keep theirs untinted.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(play.rect(), shade);
    tint.end();
    // The source rectangle is in the pixmap's own pixels, which can outnumber the 25 logical ones
    // on a dense screen.
    painter.drawPixmap(marker, play, QRectF(QPointF(0, 0), play.size()));

    // The name, bold and a little tilted about its centre.
    const QSizeF size = labelSize();
    painter.setFont(labelStyle(shade).font());
    painter.setPen(shade);
    // A turned box and its bounding rectangle share a centre, so this is the point labelShape()
    // turned the name about.
    painter.translate(labelRect().center());
    painter.rotate(labelTilt);
    painter.drawText(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), Qt::AlignCenter, name());
}
