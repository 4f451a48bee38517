#pragma once

#include "widgets/drum_kit/DrumPadRow.h"
#include "widgets/drum_kit/DrumPadWidget.h"
#include "widgets/drum_kit/FingerDrumPadDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tambrix::test {

// The finger-pad grid as a learner sees it: four rows one below the other inside the grid, each with its four
// drum pads whole and framed by fillers on both sides, and the picture balanced: the filler a row shows on
// its left is what the row beside it shows on its right.
inline void expectBalancedPadGrid(const FingerDrumPadDesktop* grid)
{
    ASSERT_NE(grid, nullptr);
    struct Margins
    {
        int left = 0;
        int right = 0;
    };
    Margins margins[4];
    int previousBottom = 0;
    for (int r = 0; r < 4; ++r)
    {
        SCOPED_TRACE(testing::Message() << "row " << r);
        const DrumPadRow* row = grid->row(r);
        ASSERT_NE(row, nullptr);
        EXPECT_GE(row->y(), previousBottom) << "overlaps the row above";
        EXPECT_LE(row->geometry().bottom(), grid->height()) << "cut at the bottom";
        previousBottom = row->geometry().bottom() + 1;
        int pads = 0;
        int padsLeft = row->width();
        int padsRight = 0;
        int fillerLeft = row->width();
        int fillerRight = 0;
        for (const DrumPadWidget* pad : row->findChildren<DrumPadWidget*>(Qt::FindDirectChildrenOnly))
        {
            const QRect shown = pad->geometry().intersected(row->rect());
            if (pad->property("blank").toBool())
            {
                EXPECT_FALSE(shown.isEmpty()) << "a filler wholly under the edge";
                fillerLeft = std::min(fillerLeft, shown.left());
                fillerRight = std::max(fillerRight, shown.right());
                continue;
            }
            ++pads;
            EXPECT_TRUE(row->rect().contains(pad->geometry())) << "a drum pad is cut";
            padsLeft = std::min(padsLeft, pad->x());
            padsRight = std::max(padsRight, pad->geometry().right());
        }
        EXPECT_EQ(pads, 4);
        EXPECT_LT(fillerLeft, padsLeft) << "no filler on the left";
        EXPECT_GT(fillerRight, padsRight) << "no filler on the right";
        margins[r] = { padsLeft, row->width() - 1 - padsRight };
    }
    for (int r = 0; r + 1 < 4; ++r)
    {
        EXPECT_NEAR(margins[r].left, margins[r + 1].right, 2) << "rows " << r << " and " << r + 1 << " are not mirrored";
        EXPECT_NEAR(margins[r].right, margins[r + 1].left, 2) << "rows " << r << " and " << r + 1 << " are not mirrored";
    }
}

} // namespace tambrix::test
