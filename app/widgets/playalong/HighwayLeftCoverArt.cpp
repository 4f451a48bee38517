/*
 * Shows a chapter's cover with rounded corners and a soft shadow around it. The widget is larger
 * than the picture by a fixed margin, because a widget cannot paint outside its own bounds.
 */
#include "HighwayLeftCoverArt.h"

#include "services/api/CourseAddresses.h"
#include "utils/navigation/HeroController.h"
#include "utils/painters/BoxShadow.h"
#include "widgets/courses/CoverArtImage.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int shadowRoom = 12;
const BoxShadow coverShadow { QColor(0, 0, 0, 40), QPointF(0, 4), 10 };

} // namespace

double HighwayLeftCoverArt::sideFor(double requestedSize)
{
    return std::clamp(requestedSize, minimumSide, maximumSide);
}

HighwayLeftCoverArt::HighwayLeftCoverArt(double requestedSize, const Chapter& chapter, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("highwayCoverArt"));
    HeroController::setTag(this, tag.toString());
    picture = new CoverArtImage(QUrl(CourseAddresses::chapterCoverArt(chapter)), cornerRadius, this);
    // Needs the picture to exist, as it places it too.
    setRequestedSize(requestedSize);
}

void HighwayLeftCoverArt::setRequestedSize(double requestedSize)
{
    currentSide = sideFor(requestedSize);
    const int side = qRound(currentSide);
    // The margin counts on both sides: a side of 100 gives a widget of 124 with the picture at 12,
    // 12.
    setFixedSize(side + 2 * shadowRoom, side + 2 * shadowRoom);
    picture->setGeometry(shadowRoom, shadowRoom, side, side);
}

void HighwayLeftCoverArt::resizeEvent(QResizeEvent*) { picture->move(shadowRoom, shadowRoom); }

void HighwayLeftCoverArt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPainterPath shape;
    // Follows the picture's geometry; the picture is a child, so it is drawn over this shadow.
    shape.addRoundedRect(QRectF(picture->geometry()), cornerRadius, cornerRadius);
    coverShadow.paint(painter, shape);
}
