#pragma once

#include <QScrollArea>

class Tween;

// Scrolls a text that does not fit its box back and forth: 800 ms pause, 5 s to the end, 800 ms pause, 5 s
// back, for as long as it is shown. A text that fits is centred and stays still.
class MarqueeWidget : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr int startInset = 50;
    static constexpr int pauseMs = 800;
    static constexpr int travelMs = 5000;

    explicit MarqueeWidget(QWidget* text, QWidget* parent = nullptr);

    int offset() const;
    int maxOffset() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Leg
    {
        idle,
        waitBeforeEnd,
        toEnd,
        waitBeforeStart,
        toStart,
    };
    void next();

    Tween* scroll = nullptr;
    Leg leg = Leg::idle;
    quint64 waitId = 0;
    bool started = false;
};
