#include "InnerShadow.h"

#include <QPainter>

// Sits above the child and paints the shadow part of the render object over it.
class InnerShadow::Overlay : public QWidget
{
public:
    explicit Overlay(InnerShadow* owner) : QWidget(owner), owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QWidget* child = owner->content;
        if (child == nullptr || child->size().isEmpty())
            return;
        // The render object's picture repeats the child's own pixels, so laid over the live child only the
        // shadow shows as a change.
        QImage picture(child->size() * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(devicePixelRatioF());
        picture.fill(Qt::transparent);
        child->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        QPainter painter(this);
        owner->shadow.paint(painter, picture);
    }

private:
    InnerShadow* owner;
};

InnerShadow::InnerShadow(QWidget* child, qreal blur, const QColor& color, QPointF offset, bool outer, QWidget* parent)
    : QWidget(parent), content(child)
{
    setOptions(blur, color, offset, outer);
    if (child != nullptr)
        child->setParent(this);
    overlay = new Overlay(this);
    overlay->raise();
}

void InnerShadow::setOptions(qreal blur, const QColor& color, QPointF offset, bool outer)
{
    shadow.blur = blur;
    shadow.color = color;
    shadow.dx = offset.x();
    shadow.dy = offset.y();
    shadow.outer = outer;
    if (overlay != nullptr)
        overlay->update();
}

QSize InnerShadow::sizeHint() const { return content != nullptr ? content->sizeHint() : QSize(); }

void InnerShadow::resizeEvent(QResizeEvent*)
{
    if (content != nullptr)
        content->setGeometry(rect());
    overlay->setGeometry(rect());
}
