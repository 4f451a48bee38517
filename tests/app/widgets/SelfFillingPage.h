#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

// A page that fills its own background in one colour (an opaque widget to Qt's painting).
inline QWidget* selfFillingPage(const QColor& colour)
{
    auto* page = new QWidget;
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, colour);
    page->setPalette(palette);
    return page;
}
