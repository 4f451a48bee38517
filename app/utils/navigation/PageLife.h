#pragma once

#include "Navigator.h"

#include <QPointer>
#include <QWidget>

// Whether a page that awaited something is still on screen: it exists and its route has not been closed.
// Every continuation after an awaited step asks this before it touches the page or pushes another.
namespace PageLife {

inline bool isShown(const QPointer<QWidget>& page)
{
    if (page.isNull())
        return false;
    const Navigator* navigator = Navigator::of(page.data() == nullptr ? nullptr : page->parentWidget());
    return navigator != nullptr && navigator->holds(page.data());
}

// Closes the page's route when it is the one on top of its navigator; false otherwise.
inline bool close(QWidget* page)
{
    Navigator* navigator = page == nullptr ? nullptr : Navigator::of(page->parentWidget());
    if (navigator == nullptr || navigator->current() == nullptr)
        return false;
    const QWidget* top = navigator->current()->page();
    if (top == nullptr || (top != page && !top->isAncestorOf(page)))
        return false;
    return navigator->maybePop();
}

} // namespace PageLife
