// The labelled row of the settings-style lists.
#include "widgets/ProfileWidget.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

TEST(ProfileWidget, TheLabelLeadsTheContentEndsTheRowAndTheArrowFollowsIt)
{
    // The callback captures this counter by reference, so it is declared before the row that keeps
    // the callback.
    int pressed = 0;
    auto* value = new QLabel("Right-handed");
    ProfileWidget row({ QStringLiteral("Handedness"), value, true, [&] { ++pressed; } });
    row.resize(343, 64);
    row.show();
    QApplication::processEvents();

    EXPECT_EQ(row.height(), ProfileWidget::rowHeight);
    EXPECT_EQ(row.labelView()->x(), 16);
    ASSERT_TRUE(row.hasDisclosure());
    const QWidget* arrow = row.findChild<QWidget*>("disclosureIcon");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->size(), QSize(7, 12));
    // QRect::right() is the last column inside the rectangle, so the 1 turns it into the edge. In
    // a row 343 wide the arrow ends at 327 and starts at 320, and the content must end at 304.
    EXPECT_EQ(arrow->geometry().right() + 1, row.width() - 16);
    EXPECT_EQ(value->geometry().right() + 1, arrow->x() - 16) << "16 points between the content and the arrow";

    QImage image(row.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Leaving out DrawWindowBackground keeps the transparent fill wherever the row itself paints
    // nothing; with it the corner pixel below could come out opaque.
    row.render(&image, {}, {}, QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(row.width() / 2, 2), QColor(0xFFF8F8F8));
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "rounded corners";

    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_EQ(pressed, 1);
}

TEST(ProfileWidget, AnArrowWithoutContentStandsAloneAtTheEnd)
{
    ProfileWidget row({ QStringLiteral("Twist Gesture"), nullptr, true, {} });
    row.resize(343, 64);
    row.show();
    QApplication::processEvents();
    const QWidget* arrow = row.findChild<QWidget*>("disclosureIcon");
    ASSERT_NE(arrow, nullptr);
    // The missing content must not shift the arrow: it ends at 327 here too.
    EXPECT_EQ(arrow->geometry().right() + 1, row.width() - 16);
    EXPECT_EQ(row.content(), nullptr);
}
