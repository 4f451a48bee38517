#include "widgets/elements/StyledText.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/BulletWidget.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

using Theme::TextRole;

class StyledTextTest : public ::testing::Test
{
  protected:
    void SetUp() override { Theme::registerFonts(); }

    static std::unique_ptr<StyledText> wrapped(const QString& text, TextRole role)
    {
        auto label = std::make_unique<StyledText>(text, Theme::text(role));
        label->setWordWrap(true);
        return label;
    }
};

// Rows of the image that hold ink: a pixel clearly darker than the light background.
std::vector<int> inkRows(const QImage& image)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 170)
            {
                rows.push_back(y);
                break;
            }
    return rows;
}

// The first row of each run of inked rows: the top of each line's glyphs.
std::vector<int> inkRunStarts(const std::vector<int>& rows)
{
    std::vector<int> starts;
    for (size_t i = 0; i < rows.size(); ++i)
        if (i == 0 || rows[i] != rows[i - 1] + 1)
            starts.push_back(rows[i]);
    return starts;
}

TEST_F(StyledTextTest, BaselinesSitOneLineHeightApart)
{
    // Text layout keeps positions in 1/64 pixel steps.
    constexpr qreal fixedStep = 1.0 / 64;
    struct Case
    {
        TextRole role;
        qreal expectedLineHeight;
    };
    const Case cases[] = {
        {TextRole::bodyLarge, 15 * 1.5},
        {TextRole::bodyMedium, 13 * 1.5},
        {TextRole::titleMedium, 16 * 1.5},
        {TextRole::labelLarge, 11 * 1.38},
        {TextRole::headlineSmall, Theme::text(TextRole::headlineSmall).lineHeightPixels()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.role));
        auto labelOwner = wrapped("first line\nsecond line\nthird line", c.role);
        StyledText& label = *labelOwner;
        EXPECT_DOUBLE_EQ(label.lineHeight(), c.expectedLineHeight);
        const std::vector<qreal> baselines = label.baselines(400);
        ASSERT_EQ(baselines.size(), 3u);
        EXPECT_NEAR(baselines[1] - baselines[0], c.expectedLineHeight, fixedStep);
        EXPECT_NEAR(baselines[2] - baselines[1], c.expectedLineHeight, fixedStep);
        // The first baseline lies inside the first line box.
        EXPECT_GT(baselines[0], 0);
        EXPECT_LT(baselines[0], c.expectedLineHeight);
        EXPECT_EQ(label.heightForWidth(400), static_cast<int>(std::ceil(3 * c.expectedLineHeight)));
    }
}

TEST_F(StyledTextTest, PaintedLinesOfABodyLargeTextAreOneAndAHalfSizesApart)
{
    auto labelOwner = wrapped("HHHH HHHH", TextRole::bodyLarge);
    StyledText& label = *labelOwner;
    const QFontMetricsF metrics(label.style().font());
    const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance("HHHH "))) + 2;
    label.resize(width, label.heightForWidth(width));
    ASSERT_EQ(label.baselines(width).size(), 2u);
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    label.render(&image);
    const std::vector<int> starts = inkRunStarts(inkRows(image));
    ASSERT_EQ(starts.size(), 2u);
    // Both lines are the same capitals, so their tops differ by exactly the line box, up to a pixel's rounding.
    EXPECT_NEAR(starts[1] - starts[0], 15 * 1.5, 1.0);
    // A normal label spaces the same lines by the font's own height, which is tighter.
    EXPECT_LT(metrics.lineSpacing(), 15 * 1.5 - 1);
}

TEST_F(StyledTextTest, HeightGrowsWithTheNumberOfLines)
{
    const QString sentence = "A long line that goes on and on and has to wrap inside a narrow column of the page";
    auto labelOwner = wrapped(sentence, TextRole::bodyLarge);
    StyledText& label = *labelOwner;
    const qreal line = label.lineHeight();
    EXPECT_TRUE(label.hasHeightForWidth());
    EXPECT_TRUE(label.sizePolicy().hasHeightForWidth());
    // Unwrapped it is one line; narrower widths take more lines and the height follows the line count.
    EXPECT_EQ(label.sizeHint().height(), static_cast<int>(std::ceil(line)));
    int previousLines = 1;
    for (int width : {label.sizeHint().width(), 400, 200, 100})
    {
        SCOPED_TRACE(width);
        const auto lines = static_cast<int>(label.baselines(width).size());
        EXPECT_GE(lines, previousLines);
        EXPECT_EQ(label.heightForWidth(width), static_cast<int>(std::ceil(lines * line)));
        previousLines = lines;
    }
    EXPECT_GE(previousLines, 4);
    // An explicit line break counts as a line in the unwrapped size, too.
    label.setText("one\ntwo");
    EXPECT_EQ(label.sizeHint().height(), static_cast<int>(std::ceil(2 * line)));
    label.setText(QString());
    EXPECT_EQ(label.sizeHint().height(), static_cast<int>(std::ceil(line)));
}

TEST_F(StyledTextTest, MinimumWidthIsTheWidestWordAndLongWordsBreakInside)
{
    auto labelOwner = wrapped("a extraordinarily b", TextRole::bodyMedium);
    StyledText& label = *labelOwner;
    const QFontMetricsF metrics(label.style().font());
    const int widest = label.minimumSizeHint().width();
    EXPECT_NEAR(widest, metrics.horizontalAdvance("extraordinarily"), 2.0);
    EXPECT_EQ(label.minimumSizeHint().height(), static_cast<int>(std::ceil(label.lineHeight())));
    // Narrower than its longest word, the word breaks rather than running past the edge.
    EXPECT_GT(label.baselines(widest / 2).size(), 3u);
}

TEST_F(StyledTextTest, AnUnwrappedTextElidesAtItsWidth)
{
    StyledText label("A title far too long for the narrow bar it sits in", Theme::text(TextRole::titleSmall));
    label.setElideMode(Qt::ElideRight);
    EXPECT_FALSE(label.hasHeightForWidth());
    label.resize(80, label.sizeHint().height());
    EXPECT_TRUE(label.shownText().endsWith(QChar(0x2026)));
    EXPECT_LE(QFontMetricsF(label.style().font()).horizontalAdvance(label.shownText()), 80.0);
    EXPECT_EQ(label.baselines(80).size(), 1u);
    EXPECT_LT(label.minimumSizeHint().width(), 80);
    label.resize(label.sizeHint().width(), label.sizeHint().height());
    EXPECT_EQ(label.shownText(), label.text());
    // Without an elide mode the text is shown whole however narrow the widget.
    label.setElideMode(Qt::ElideNone);
    label.resize(80, label.sizeHint().height());
    EXPECT_EQ(label.shownText(), label.text());
    EXPECT_EQ(label.minimumSizeHint(), label.sizeHint());
}

TEST_F(StyledTextTest, ABulletWrapsItsTextAtBodyLargesLineHeight)
{
    BulletWidget bullet("A long line that goes on and on and has to wrap inside a narrow column of the page");
    bullet.resize(160, bullet.heightForWidth(160));
    bullet.show();
    QApplication::processEvents();
    StyledText* text = bullet.label();
    EXPECT_EQ(text->text(), "A long line that goes on and on and has to wrap inside a narrow column of the page");
    const auto lines = text->baselines(text->width()).size();
    ASSERT_GE(lines, 3u);
    EXPECT_EQ(text->height(), static_cast<int>(std::ceil(lines * 15 * 1.5)));
    EXPECT_GE(bullet.height(), text->height());
}

} // namespace
