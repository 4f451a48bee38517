/*
 * Fills a level's page with a rounded, shaded panel, a lock picture and the sentence that
 * ChapterLockRules gives for the reason and level. The layout built in the constructor places
 * picture and text; paintEvent() draws only the panel behind them.
 */
#include "ChapterLevelLockedWidget.h"

#include "models/classes/ChapterLockRules.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/StyledText.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace {

// The panel stops outerSide short of the left and right edges, and the text keeps innerSide more:
// in a 375 wide page the panel is 343 wide and the text column 247.
constexpr int outerSide = 16;
constexpr int innerSide = 48;

} // namespace

ChapterLevelLockedWidget::ChapterLevelLockedWidget(ChapterLevel level, ChapterLevelLockedReason reason, QWidget* parent)
    : QWidget(parent), shownLevel(level), shownReason(reason)
{
    setObjectName(QStringLiteral("ChapterLevelLockedWidget"));
    // Presses fall through to the page's holder beneath, where the pop-up's event filter can still
    // read a swipe.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(outerSide + innerSide, 0, outerSide + innerSide, 0);
    column->setSpacing(0);
    column->addStretch(1);
    auto* lock = new QLabel(this);
    lock->setPixmap(AssetPath::pixmap(QStringLiteral("assets/images/courses/level-lock.png"), devicePixelRatioF()));
    lock->setAlignment(Qt::AlignCenter);
    column->addWidget(lock);
    column->addSpacing(24);
    label = new StyledText(ChapterLockRules::lockedText(reason, level, localizations()), Theme::text(Theme::TextRole::bodyLarge), this);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    column->addWidget(label);
    column->addStretch(1);
}

QString ChapterLevelLockedWidget::text() const
{
    return label->text();
}

void ChapterLevelLockedWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF panel = QRectF(rect()).adjusted(outerSide, 0, -outerSide, 0);
    // White at the centre's upper half fading to light grey, as a radial gradient in the panel's own frame.
    QRadialGradient shade(QPointF(0.5, 0.25), 0.5);
    // Centre and radius are fractions of the panel's bounding box, so the shading stretches with
    // its size.
    shade.setCoordinateMode(QGradient::ObjectMode);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, QColor(0xFFEBEBEB));
    QPainterPath shape;
    shape.addRoundedRect(panel, 20, 20);
    painter.fillPath(shape, shade);
}
