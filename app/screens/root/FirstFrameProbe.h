#pragma once

#include <QWidget>

#include <functional>

// A one-point, see-through child kept above its siblings: the first time it is painted, the window's first
// frame is being drawn, and the action runs on the event loop's next turn (after the frame). Then the
// probe removes itself.
class FirstFrameProbe : public QWidget
{
    Q_OBJECT

public:
    FirstFrameProbe(std::function<void()> afterFirstFrame, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> action;
    bool fired = false;
};
