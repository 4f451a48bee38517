#pragma once

#include "utils/painters/PopoverPainter.h"

#include <QWidget>

class ChapterPopoverWidget;
class QGraphicsOpacityEffect;
class Tween;

// The pop-up's panel on the course page: the painted box with its arrow and the pop-up's content 14 points
// below its top. It fades in and out over 300 ms and takes no input while closed.
class ChapterPopoverFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int fadeMs = 300;
    // Room around the panel for its shadow: the frame reaches this far beyond the panel on every side.
    static constexpr int shadowRoom = 20;

    ChapterPopoverFrame(ChapterPopoverWidget* content, QWidget* parent);

    // Places the panel (the box with its arrow) at a rectangle of the parent.
    void setPanelGeometry(const QRect& panel);
    QRect panelGeometry() const;
    void setChapterIndex(int index);
    void setOpen(bool open);
    bool isOpen() const { return open; }
    double opacity() const;
    int chapterIndex() const { return painter.chapterIndex; }
    ChapterPopoverWidget* content() const { return popover; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyOpacity();

    ChapterPopoverWidget* popover;
    PopoverPainter painter;
    Tween* fade = nullptr;
    QGraphicsOpacityEffect* effect = nullptr;
    bool open = false;
};
