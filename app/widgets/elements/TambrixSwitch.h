#pragma once

#include <QAbstractButton>
#include <QColor>

#include <functional>

class Tween;

// The on/off switch. It shows the value the caller gives and reports a click as the wanted new value; the
// caller then sets it.
class TambrixSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int trackWidth = 51;
    static constexpr int trackHeight = 31;

    TambrixSwitch(bool value, std::function<void(bool)> onChanged, QColor activeColor = QColor(0, 127, 213),
                  QWidget* parent = nullptr);

    void setValue(bool value);
    bool value() const { return on; }
    QColor trackColor() const;
    // Where the knob is, 0 (off, left) to 1 (on, right).
    double knobPosition() const;

    QSize sizeHint() const override { return { trackWidth, trackHeight }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool on;
    std::function<void(bool)> onChanged;
    QColor activeColor;
    Tween* knob = nullptr;
};
