#pragma once

#include <QWidget>

class Tween;

// The completion check mark: over one second it grows from half to full size while it fades in, and a green
// ring closes around it.
class CheckmarkAnimationWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int side = 104;
    static constexpr int durationMs = 1000;

    explicit CheckmarkAnimationWidget(QWidget* parent = nullptr);

    double value() const;
    QSizeF markSize() const;
    QSize sizeHint() const override { return { side, side }; }

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Tween* animation = nullptr;
    bool started = false;
};
