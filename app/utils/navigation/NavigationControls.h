#pragma once

#include <QWidget>

#include <algorithm>

// The controls by which a page is left or asks for help (a page's top bar, the set-up steps' back and help
// buttons). Messages that float over a navigator's pages (toasts, banners) rest below them, so a message
// never hides them nor takes a click meant for them.
namespace NavigationControls {

inline constexpr const char* markName = "navigationControl";

inline void mark(QWidget* control) { control->setProperty(markName, true); }

// How far down from the overlay's top edge the shown controls of its pages reach (0 when none shows there).
inline int bottomIn(const QWidget* overlay)
{
    int bottom = 0;
    // Only a row along the top counts: the top bar of a sheet far down its page is no place for a message.
    const int topBand = overlay->height() / 3;
    for (const QWidget* control : overlay->findChildren<QWidget*>())
    {
        if (!control->property(markName).toBool() || !control->isVisibleTo(overlay))
            continue;
        const QRect place(control->mapTo(overlay, QPoint(0, 0)), control->size());
        if (place.intersects(overlay->rect()) && place.top() < topBand)
            bottom = std::max(bottom, place.bottom() + 1);
    }
    return bottom;
}

} // namespace NavigationControls
