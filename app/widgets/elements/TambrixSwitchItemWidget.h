#pragma once

#include <QWidget>

#include <functional>

class Tween;

// The draggable thumb of TambrixSegmentedControl. It slides to a new selected position over 200 ms, follows
// the pointer while dragged, and on release snaps to the entry whose slot holds its left edge.
class TambrixSwitchItemWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int margin = 4;
    static constexpr int thumbHeight = 32;
    static constexpr int slideMs = 200;

    // `onSnap` is called with the entry the thumb was dropped on.
    TambrixSwitchItemWidget(int count, std::function<void(int)> onSnap, QWidget* parent);

    // The control's width and entry count; the thumb lays itself out from them.
    void setTrack(int width, int count);
    // The caller's selected position: a change from the last one seen slides the thumb there.
    void setSelected(int position);

    double left() const { return leftEdge; }
    double slot() const;
    double maxLeft() const;
    // The entry whose slot centre lies strictly within half a slot of the left edge, or -1 on a boundary.
    static int snapPosition(double left, double slot, int count);

    // Dragging, in the control's coordinates along x; exposed for tests as well as driven by the mouse.
    void beginDrag(double pointerX);
    void dragTo(double pointerX);
    void endDrag();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void slideTo(int position);
    void place();

    int count;
    int trackWidth = 0;
    int lastSelected = 0;
    double leftEdge = 0;
    double dragStartPointer = 0;
    double dragStartLeft = 0;
    bool dragging = false;
    Tween* slide = nullptr;
    std::function<void(int)> onSnap;
};
