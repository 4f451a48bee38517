#pragma once

#include <QGraphicsEffect>

// Clips a widget and its children to a rounded rectangle with smooth edges (a widget mask only cuts whole
// pixels, which leaves stepped corners).
class RoundedClipEffect : public QGraphicsEffect
{
    Q_OBJECT
public:
    explicit RoundedClipEffect(qreal radius, QObject* parent = nullptr);

protected:
    void draw(QPainter* painter) override;

private:
    qreal radius;
};
