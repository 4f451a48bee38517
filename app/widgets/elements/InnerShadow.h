#pragma once

#include "RenderInnerShadow.h"

#include <QPointer>
#include <QWidget>

// Wraps a child widget and lays a shadow of the child's own shape over it, cast inwards from the offset,
// so the child looks pressed in. The child still takes every click.
class InnerShadow : public QWidget
{
    Q_OBJECT
public:
    InnerShadow(QWidget* child, qreal blur, const QColor& color, QPointF offset, bool outer = false,
                QWidget* parent = nullptr);

    // Copies new options into the drawing object (as a rebuild does).
    void setOptions(qreal blur, const QColor& color, QPointF offset, bool outer);
    const RenderInnerShadow& renderObject() const { return shadow; }
    QWidget* child() const { return content; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Overlay;
    RenderInnerShadow shadow;
    QPointer<QWidget> content;
    QWidget* overlay = nullptr;
};
