#include "DrumKitExplanationItemWidget.h"

#include "screens/tour/DrumKitTourHooks.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

DrumKitExplanationItemWidget::DrumKitExplanationItemWidget(DrumKitExplanationItemType item, double halfHeight, double shift,
    bool hidden, bool colouredMarker, QWidget* parent)
    : QWidget(parent), type(item), hiddenFlag(hidden), coloured(colouredMarker), fade(new Tween(fadeMs, this))
{
    setObjectName(QStringLiteral("tourMarker"));
    const QPointF anchor = DrumKitExplanationItemContent::anchor(item);
    // 100 points from the anchor hold the marker; the name may run on to the right.
    setGeometry(int(anchor.x() - shift), int(halfHeight + anchor.y()), width + 80,
        markerSize + DrumKitExplanationItemContent::lineLength(item));
    fade->setValue(hidden ? 1 : 0);
    connect(fade, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    setCursor(hidden ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void DrumKitExplanationItemWidget::setHidden(bool hidden)
{
    if (hidden == hiddenFlag)
        return;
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
    const QColor shade = colour();
    const bool upper = DrumKitExplanationItemContent::isUpper(type);
    const int line = DrumKitExplanationItemContent::lineLength(type);
    const QRectF marker(0, upper ? 0 : line, markerSize, markerSize);

    // The line fades out towards the drum.
    const QPointF fromMarker(markerSize / 2.0, upper ? markerSize : line);
    const QPointF toDrum(markerSize / 2.0, upper ? markerSize + line : 0);
    QLinearGradient towards(fromMarker, toDrum);
    towards.setColorAt(0, shade);
    QColor clear = shade;
    clear.setAlpha(0);
    towards.setColorAt(1, clear);
    painter.fillRect(QRectF(fromMarker.x() - 1.5, std::min(fromMarker.y(), toDrum.y()), 3, line), towards);

    QPixmap play = AssetPath::pixmap(QStringLiteral("assets/images/onboarding/onboarding-play-button.png"), devicePixelRatioF());
    QPainter tint(&play);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(play.rect(), shade);
    tint.end();
    painter.drawPixmap(marker, play, QRectF(QPointF(0, 0), play.size()));

    // The name beside the marker, bold and a little tilted.
    const TextStyle style = Theme::text(Theme::TextRole::bodyMedium).withWeight(700).withColor(shade);
    painter.setFont(style.font());
    painter.setPen(shade);
    painter.translate(marker.right() + 4, marker.center().y() + 5);
    painter.rotate(-8);
    painter.drawText(QPointF(0, 0), DrumKitExplanationItemContent::name(type, LocalizationHelperStateless::localizations(this)));
}
