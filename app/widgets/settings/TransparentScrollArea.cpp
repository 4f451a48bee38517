/*
 * Wraps a page body so that it takes the viewport's width and scrolls only vertically, over a
 * transparent background.
 */
#include "TransparentScrollArea.h"

TransparentScrollArea::TransparentScrollArea(QWidget* body, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The second selector reaches the body itself, the viewport's direct child, which could
    // otherwise paint its own background.
    setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }"));
    setWidget(body);
}
