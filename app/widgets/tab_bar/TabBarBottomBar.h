#pragma once

#include "models/enums/utils/TabBarItem.h"
#include "utils/LocalizationHelperStateful.h"

#include <QColor>
#include <QWidget>

#include <functional>

// The bar along the bottom of the tab column: one entry per tab with its icon and label, all always shown
// with equal widths, the selected one in its active icon.
class TabBarBottomBar : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int barHeight = 56;
    static constexpr int iconSize = 23;
    static constexpr int iconGap = 4;
    static inline const QColor unselectedColour { 0xFF696969 };
    static inline const QColor selectedColour { 0xFF007FD5 };
    static inline const QColor lineColour { 0xFFDBDBDB };

    explicit TabBarBottomBar(QWidget* parent = nullptr);

    void setSelected(int index);
    int selected() const { return selectedIndex; }
    QRect entryRect(int index) const;
    // The profile entry's icon as widgets of their own, one for the selected look and one for the normal
    // look (the bar takes them); without them the entry shows a drawn head and shoulders.
    void setProfileImages(QWidget* active, QWidget* inactive);
    QWidget* shownProfileImage() const;

    // Called with the index of the entry pressed.
    std::function<void(int)> onTap;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintProfileImage(QPainter& painter, const QRectF& box, bool selected) const;
    QRectF iconBox(int index) const;
    void placeProfileImages();

    int selectedIndex = 0;
    QWidget* activeProfileImage = nullptr;
    QWidget* inactiveProfileImage = nullptr;
};
