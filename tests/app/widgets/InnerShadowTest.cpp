/*
 * Checks the inner shadow pixel by pixel on a drawn square, then that the wrapping widget hands
 * its options on to the object that renders, and that the scroll behaviour gives a view a
 * scroller. Nothing here needs the window fixture or a clock.
 */
#include "utils/DraggableScrollBehavior.h"
#include "widgets/elements/InnerShadow.h"
#include "widgets/elements/RenderInnerShadow.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QScroller>

#include <gtest/gtest.h>

namespace {

QImage whiteSquare(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Leaves a clear border of 8 pixels: at a side of 64 the white runs from 8 to 55.
    painter.fillRect(8, 8, side - 16, side - 16, Qt::white);
    return image;
}

TEST(RenderInnerShadowTest, CastsTheShadowInwardsFromTheOffsetSideOnly)
{
    // An offset of 4 downwards should darken the top edge alone, so rows 9 and 54, one inside each
    // edge, are compared; row 3 lies in the clear border.
    RenderInnerShadow shadow;
    shadow.blur = 3;
    shadow.color = QColor(0, 0, 0, 160);
    shadow.dx = 0;
    shadow.dy = 4;
    const QImage child = whiteSquare(64);
    const QImage result = shadow.render(child).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(result.size(), child.size());
    const int x = 32;
    EXPECT_LT(qRed(result.pixel(x, 9)), 200);      // just inside the top edge: shaded
    EXPECT_EQ(qRed(result.pixel(x, 32)), 255);     // the middle keeps the child
    EXPECT_GT(qRed(result.pixel(x, 54)), 245);     // the bottom edge, away from the offset, stays light
    EXPECT_EQ(qAlpha(result.pixel(x, 3)), 0);      // nothing is drawn where the child is absent
}

TEST(RenderInnerShadowTest, NothingWithoutAChild)
{
    RenderInnerShadow shadow;
    EXPECT_TRUE(shadow.render(QImage()).isNull());
}

TEST(InnerShadowTest, CopiesItsOptionsIntoTheRenderObject)
{
    auto* child = new QWidget;
    InnerShadow wrapper(child, 6, QColor(0, 0, 0, 40), QPointF(0, 3));
    EXPECT_EQ(wrapper.renderObject().blur, 6);
    EXPECT_EQ(wrapper.renderObject().dy, 3);
    // A second set of values shows that the options are replaced, not only taken over at
    // construction.
    wrapper.setOptions(2, Qt::red, QPointF(1, 1), true);
    EXPECT_EQ(wrapper.renderObject().blur, 2);
    EXPECT_EQ(wrapper.renderObject().color, QColor(Qt::red));
    EXPECT_TRUE(wrapper.renderObject().outer);
    EXPECT_EQ(wrapper.child(), child);
}

TEST(DraggableScrollBehaviorTest, TheMouseCanDragTheView)
{
    QListWidget list;
    // Without this check the last one would also pass on a view that had a scroller from the
    // start.
    EXPECT_FALSE(QScroller::hasScroller(list.viewport()));
    DraggableScrollBehavior::apply(&list);
    EXPECT_TRUE(QScroller::hasScroller(list.viewport()));
}

} // namespace
