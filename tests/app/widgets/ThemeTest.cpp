/*
 * Checks the text styles that Theme hands out by role: their declared values, the stepping of
 * weights, and the fonts they resolve to. The last test registers the font faces before it asks Qt
 * which font a style really gets.
 */
#include "utils/styles/Theme.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

TEST(ThemeTest, TextThemeTable)
{
    using Theme::TextRole;
    struct Case
    {
        TextRole role;
        qreal size;
        int weight;
        qreal letterSpacing;
        qreal lineHeight;
    };
    const Case cases[] = {
        { TextRole::displayLarge, 38, 600, 0, 0 },   { TextRole::displayMedium, 28, 700, 0, 0 },
        { TextRole::displaySmall, 24, 700, 0, 0 },   { TextRole::headlineMedium, 21, 600, 0, 0 },
        { TextRole::headlineSmall, 18, 600, 0, 0 },  { TextRole::titleLarge, 18, 600, 0.2, 1.5 },
        { TextRole::titleMedium, 16, 600, 0.2, 1.5 }, { TextRole::titleSmall, 14, 600, 0.2, 1.5 },
        { TextRole::bodyLarge, 15, 400, 0.2, 1.5 },  { TextRole::bodyMedium, 13, 400, 0.2, 1.5 },
        { TextRole::bodySmall, 11, 600, 0, 0 },      { TextRole::labelLarge, 11, 600, 0.2, 1.38 },
        { TextRole::labelMedium, 9, 400, 0.2, 0 },
    };
    for (const auto& c : cases)
    {
        const TextStyle& style = Theme::text(c.role);
        EXPECT_EQ(style.size, c.size);
        EXPECT_EQ(style.weight, c.weight);
        EXPECT_EQ(style.letterSpacing, c.letterSpacing);
        EXPECT_EQ(style.lineHeight, c.lineHeight);
        // Title medium is declared darker, but the body colour goes over it as over every other style.
        EXPECT_EQ(style.color, QColor(0xFF696969));
        // A font's pixel size is an int, hence the rounding; the sizes in the table are whole, so
        // 38 stays 38.
        EXPECT_EQ(style.font().pixelSize(), qRound(c.size));
    }
}

TEST(ThemeTest, WeightStepsAreHundreds)
{
    const TextStyle body = Theme::text(Theme::TextRole::bodyMedium);
    EXPECT_EQ(body.heavier().weight, 500);
    EXPECT_EQ(body.heavier(2).weight, 600);
    EXPECT_EQ(Theme::text(Theme::TextRole::titleSmall).lighter().weight, 500);
    // Nine steps down from 400 would give -500, so the result stops at 100.
    EXPECT_EQ(body.lighter(9).weight, 100); // kept on the scale
}

TEST(ThemeTest, WorkSansIsRegisteredUnderTheNameTheStylesUse)
{
    // Asserted, because without the faces Qt would substitute another family and the checks below
    // would say nothing about the styles.
    ASSERT_GE(Theme::registerFonts(), 5) << "run scripts/install-deps.sh to fetch the WorkSans faces";
    EXPECT_EQ(Theme::registerFonts(), Theme::registerFonts()); // once only
    // QFontInfo reports the font Qt matched, where QFont would just repeat the requested family.
    const QFontInfo info(Theme::text(Theme::TextRole::bodyLarge).font());
    EXPECT_EQ(info.family(), "Work Sans");
    const QFontInfo bold(Theme::text(Theme::TextRole::displayMedium).font());
    EXPECT_EQ(bold.weight(), 700);
}

} // namespace
