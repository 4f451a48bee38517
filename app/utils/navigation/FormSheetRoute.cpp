#include "FormSheetRoute.h"

#include "Navigator.h"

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
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
};

} // namespace

QWidget* FormSheetRoute::buildPage(QWidget* stage)
{
    auto* frame = new SheetFrame(stage);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    inner = new Navigator(frame);
    inner->setEnclosingRoute(this);
    layout->addWidget(inner);
    inner->push(new HeroDialogRoute(builder));
    return frame;
}

QRect FormSheetRoute::pageGeometry(const QRect& stage, const QWidget&) const
{
    return stage.adjusted(0, topGap, 0, 0);
}
