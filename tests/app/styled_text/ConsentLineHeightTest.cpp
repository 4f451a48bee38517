#include "utils/styles/Theme.h"
#include "widgets/elements/CheckboxText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The consent line keeps its links, so it stays rich text; its paragraph still takes body medium's line height.
TEST(ConsentLineHeightTest, EveryLineOfTheConsentLineIsBodyMediumsLineHeightTall)
{
    Theme::registerFonts();
    const qreal line = Theme::text(Theme::TextRole::bodyMedium).lineHeightPixels();
    ASSERT_DOUBLE_EQ(line, 13 * 1.5);
    CheckboxText text({ "I have read and accept the | of this service and understand how it treats my data.",
                        "Terms of Use", "and", "Privacy Policy" },
                      {}, {});
    int mostLines = 0;
    for (int width : { 2000, 400, 250, 150, 90 })
    {
        SCOPED_TRACE(width);
        const int height = text.heightForWidth(width);
        const int lines = static_cast<int>(std::lround(height / line));
        EXPECT_EQ(height, static_cast<int>(std::ceil(lines * line)));
        mostLines = std::max(mostLines, lines);
    }
    EXPECT_EQ(text.heightForWidth(2000), static_cast<int>(std::ceil(line)));
    EXPECT_GE(mostLines, 4);
    // Turning red rebuilds the text; the line height stays.
    text.setError(true);
    EXPECT_EQ(text.heightForWidth(2000), static_cast<int>(std::ceil(line)));
}

} // namespace
