/*
 * Builds a sheet around a navigator of its own and paints the page behind it as a shrinking
 * picture. buildPage takes that picture once, then fills the inner navigator; paintStage redraws
 * the picture from the eased animation value, and pageGeometry leaves a gap above the sheet.
 */
#include "FormSheetRoute.h"

#include "Navigator.h"
#include "widgets/animation/Tween.h"

#include <QPainter>

#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// Clips the sheet's navigator to top corners of radius 12.
class SheetFrame : public QWidget
{
public:
    explicit SheetFrame(QWidget* parent) : QWidget(parent) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        const QSizeF size = event->size();
        const qreal r = FormSheetRoute::cornerRadius;
        QPainterPath path;
        path.moveTo(0, size.height());
        path.lineTo(0, r);
        path.quadTo(0, 0, r, 0);
        path.lineTo(size.width() - r, 0);
        path.quadTo(size.width(), 0, size.width(), r);
        path.lineTo(size.width(), size.height());
        path.closeSubpath();
        // A mask has no half-transparent pixels and does not follow the widget's size, so it is
        // rebuilt at each resize.
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
};

} // namespace

QWidget* FormSheetRoute::buildPage(QWidget* stage)
{
    // The page behind takes no input while the sheet is up, so a picture of it is enough to let it recede.
    if (QWidget* navigator = stage->parentWidget())
        behind = navigator->grab();
    auto* frame = new SheetFrame(stage);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    inner = new Navigator(frame);
    inner->setEnclosingRoute(this);
    layout->addWidget(inner);
    inner->push(new HeroDialogRoute(builder));
    return frame;
}

void FormSheetRoute::paintStage(QPainter& painter, const QRect& stage) const
{
    // Without an animation this is 0 and nothing is painted.
    const double t = animation() != nullptr ? curve().valueForProgress(animation()->value()) : 0;
    if (t <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(t);
    painter.fillRect(stage, Qt::black);
    if (!behind.isNull())
    {
        // At t = 1 a stage 1000 wide gives a picture 940 wide, 30 from the left and 12.8 from the
        // top.
        const double scale = 1.0 - 0.06 * t;
        QRectF receded(0, 0, stage.width() * scale, stage.height() * scale);
        receded.moveTopLeft(QPointF((stage.width() - receded.width()) / 2, topGap * 0.4 * t));
        QPainterPath clip;
        // The clip reaches 12 below the picture, so its lower rounding falls outside and only the
        // top corners look round.
        clip.addRoundedRect(receded.adjusted(0, 0, 0, cornerRadius), cornerRadius * t, cornerRadius * t);
        painter.setClipPath(clip);
        painter.setOpacity(1.0);
        painter.drawPixmap(receded, behind, behind.rect());
        painter.setClipping(false);
        painter.fillRect(receded, QColor(0, 0, 0, qRound(0x50 * t))); // dimmed as it recedes
    }
    painter.restore();
}

QRect FormSheetRoute::pageGeometry(const QRect& stage, const QWidget&) const
{
    return stage.adjusted(0, topGap, 0, 0);
}
