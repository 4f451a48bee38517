/*
 * Builds a clockwise outline whose straight edges stop one radius short of each corner, with a
 * quarter arc bridging the gap. The helpers only choose which corners get a radius; rounded cuts
 * it to size.
 */
#include "CornerPath.h"

#include <algorithm>

namespace CornerPath {

QPainterPath rounded(const QRectF& rect, Radii radii)
{
    QPainterPath path;
    if (rect.isEmpty())
        return path;
    // A 100 by 20 box allows at most 10, so neighbouring arcs can't overlap; a negative radius
    // becomes 0.
    const qreal limit = std::min(rect.width(), rect.height()) / 2;
    const auto cut = [limit](qreal r) { return std::clamp(r, qreal(0), limit); };
    const qreal tl = cut(radii.topLeft), tr = cut(radii.topRight), br = cut(radii.bottomRight), bl = cut(radii.bottomLeft);
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    // arcTo takes the square around the whole circle, hence 2 * tr; from 90 (top) the sweep of -90
    // ends at 0 (right).
    if (tr > 0)
        path.arcTo(QRectF(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - br);
    if (br > 0)
        path.arcTo(QRectF(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(rect.left() + bl, rect.bottom());
    if (bl > 0)
        path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(rect.left(), rect.top() + tl);
    if (tl > 0)
        path.arcTo(QRectF(rect.left(), rect.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

Radii left(qreal radius) { return { radius, 0, 0, radius }; }

Radii right(qreal radius) { return { 0, radius, radius, 0 }; }

Radii both(bool leftRounded, bool rightRounded, qreal radius)
{
    const qreal l = leftRounded ? radius : 0;
    const qreal r = rightRounded ? radius : 0;
    return { l, r, r, l };
}

} // namespace CornerPath
