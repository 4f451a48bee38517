#pragma once

#include <QWidget>

class Tween;

// The haptics dial, 105 × 105: the knob painted at its animation's value with the level's label centred over
// it. A press (not the release) reports a tap.
class HapticsKnob : public QWidget
{
    Q_OBJECT
public:
    explicit HapticsKnob(Tween& position, QWidget* parent = nullptr);

    void setLabel(const QString& text);
    QString label() const { return text; }
    QSize sizeHint() const override { return QSize(105, 105); }

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Tween& position;
    QString text;
};
