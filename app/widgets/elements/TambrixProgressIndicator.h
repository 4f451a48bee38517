#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

class QVariantAnimation;

// The spinning activity indicator: eight ticks around a circle of the given diameter, the brightest one
// turning once a second.
class TambrixProgressIndicator : public QWidget
{
    Q_OBJECT
public:
    enum class Brightness
    {
        light,
        dark,
    };

    explicit TambrixProgressIndicator(qreal size = 24, Brightness brightness = Brightness::dark,
                                      std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);

    qreal diameter() const { return size; }
    Brightness brightness() const { return shade; }
    // The ticks' colour: the given one, or the default grey for the brightness.
    QColor tickColor() const;

    QSize sizeHint() const override;

    // Paints the indicator at a phase (0..1 of a turn) into a box; the widget paints itself this way.
    void paintAt(QPainter& painter, const QRectF& box, qreal phase) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    qreal size;
    Brightness shade;
    std::optional<QColor> color;
    QVariantAnimation* spin = nullptr;
};
