/*
 * Checks the button's look and click handling through its properties and through pixels of a
 * grabbed image. render() sizes the button and turns it into an image, and bodyProbe() then picks
 * a point of plain background, so the probe has to be taken after the render that fixed the body's
 * size. Expected values are written out in the tests or read from TambrixButton::styleRow() and
 * sizeRow(), which are indexed by the enum's number. An empty title and a hidden shadow are used
 * where nothing but the background should be measured.
 */
#include "models/enums/utils/TambrixButtonSize.h"
#include "models/enums/utils/TambrixButtonStyle.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixProgressIndicator.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <iterator>

#include <gtest/gtest.h>

namespace {

const char* styleName(TambrixButtonStyle style)
{
    // There is no default case, so a compiler can warn when a style is added without a name. The
    // "?" after the switch is for a number outside the enum.
    switch (style)
    {
    case TambrixButtonStyle::primarySummary: return "primarySummary";
    case TambrixButtonStyle::primary: return "primary";
    case TambrixButtonStyle::primaryBlack: return "primaryBlack";
    case TambrixButtonStyle::primaryGreen: return "primaryGreen";
    case TambrixButtonStyle::primaryFollow: return "primaryFollow";
    case TambrixButtonStyle::secondary: return "secondary";
    case TambrixButtonStyle::tertiary: return "tertiary";
    case TambrixButtonStyle::secondaryFollow: return "secondaryFollow";
    case TambrixButtonStyle::cancel: return "cancel";
    case TambrixButtonStyle::cancelLight: return "cancelLight";
    case TambrixButtonStyle::selected: return "selected";
    case TambrixButtonStyle::secondaryRect: return "secondaryRect";
    case TambrixButtonStyle::primaryOrange: return "primaryOrange";
    case TambrixButtonStyle::notSelected: return "notSelected";
    case TambrixButtonStyle::secondaryAssignment: return "secondaryAssignment";
    case TambrixButtonStyle::tutorial: return "tutorial";
    case TambrixButtonStyle::secondaryGreen: return "secondaryGreen";
    }
    return "?";
}

const char* sizeName(int i)
{
    // The order must follow the values of TambrixButtonSize, because callers pass the same number
    // they cast to that enum. The index is not checked, so it has to stay between 0 and 9.
    static const char* names[] = { "image", "regular", "regularImage", "small", "smallFixedWidth", "smallImage", "thin",
                                   "thinImage", "verySmall", "verySmallWithPadding" };
    return names[i];
}

QImage render(TambrixButton& button, int width = 220)
{
    // The height comes from the button's own size hint, so only the width is the caller's choice.
    // The image is converted to ARGB32 to let tests read plain colour and alpha values. Pixel
    // positions equal widget positions only at a device pixel ratio of 1.
    button.resize(width, button.sizeHint().height());
    return button.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A point inside the body, clear of the label, the border and the rounded ends.
QPoint bodyProbe(const TambrixButton& button)
{
    // A wide body is probed just past its left rounded end, a narrow one at a quarter of its
    // width. With a body 200 by 40, 100 - 60 = 40 is more than 20, so x is left + 24. At 120 by
    // 40, 0 is not more than 20, so x is left + 30. In both cases y is 9 below the centre.
    const QRect body = button.bodyRect();
    return { body.left() + body.width() / 2 - 60 > body.left() + body.height() / 2
                 ? body.left() + body.height() / 2 + 4
                 : body.left() + body.width() / 4,
             body.center().y() + body.height() / 4 - 1 };
}

TEST(TambrixButtonTest, RendersASheetOfEveryStyleAndSize)
{
    Theme::registerFonts();
    const int cellWidth = 230;
    const int cellHeight = 80;
    const int styleCount = static_cast<int>(std::size(allTambrixButtonStyles));
    // One extra column holds the row captions and one extra row the size captions. With 17 styles
    // in three states the sheet is 80 * 52 = 4160 pixels high.
    QImage sheet(cellWidth * (tambrixButtonSizeCount + 1), cellHeight * (styleCount * 3 + 1),
                 QImage::Format_ARGB32);
    sheet.fill(QColor(0xFFEFEFEF));
    QPainter painter(&sheet);
    painter.setPen(Qt::black);
    for (int z = 0; z < tambrixButtonSizeCount; ++z)
        painter.drawText(QRect(cellWidth * (z + 1), 0, cellWidth, cellHeight), Qt::AlignCenter, sizeName(z));
    // Row 0 has the size captions. The row of a style is 1 + 3 * its position + the state, so the
    // third style disabled is in row 1 + 6 + 1 = 8, at y = 640.
    int rowIndex = 1;
    for (const TambrixButtonStyle s : allTambrixButtonStyles)
        for (int state = 0; state < 3; ++state, ++rowIndex)
        {
            static const char* stateNames[] = { "", " disabled", " loading" };
            painter.drawText(QRect(4, cellHeight * rowIndex, cellWidth, cellHeight), Qt::AlignVCenter,
                             QString(styleName(s)) + stateNames[state]);
            for (int z = 0; z < tambrixButtonSizeCount; ++z)
            {
                // State 1 is disabled and state 2 is loading, in step with stateNames. No button
                // is both at once.
                TambrixButton button({ .style = s,
                                       .size = static_cast<TambrixButtonSize>(z),
                                       .title = "Continue",
                                       .isLoading = state == 2,
                                       .isEnabled = state != 1 });
                const QImage image = render(button, cellWidth - 20);
                EXPECT_FALSE(image.isNull());
                // Centres the image in its cell: one 48 pixels high starts 16 below the cell's
                // top. The 20 pixels taken off the width leave a gap of 10 on each side.
                painter.drawImage(cellWidth * (z + 1) + 10, cellHeight * rowIndex + (cellHeight - image.height()) / 2, image);
            }
        }
    // The painter has to let go of the image before it is saved.
    painter.end();
    // QImage::save() does not create folders, so this must come first. The path is relative to the
    // directory the tests run in.
    QDir().mkpath("artefacts");
    EXPECT_TRUE(sheet.save("artefacts/button-sheet.png"));
}

// Every style's look as the pages name it: Practice green beside a blue Perform, follow buttons blue or light
// with a blue border, secondary grey with a blue label, the cancel greys, the pressed-in green period tab.
TEST(TambrixButtonTest, EachStyleHasTheLookItsPagesName)
{
    using Shadows = TambrixButton::StyleRow::Shadows;
    const QColor blue = Theme::accentBlue;
    const QColor white = Qt::white;
    const QColor grey(0xFF696969);
    const QColor green(0xFF2F8400);
    const QColor light(0xFFF8F8F8);
    const QColor pale(0xFFEFEFEF);
    struct Case
    {
        TambrixButtonStyle style;
        QColor background;
        QColor label;
        Shadows shadows;
    };
    const Case cases[] = {
        { TambrixButtonStyle::primarySummary, blue, white, Shadows::soft },
        { TambrixButtonStyle::primary, blue, white, Shadows::raised },
        { TambrixButtonStyle::primaryBlack, Qt::black, white, Shadows::raised },
        { TambrixButtonStyle::primaryGreen, green, white, Shadows::raised },
        { TambrixButtonStyle::primaryFollow, blue, white, Shadows::none },
        { TambrixButtonStyle::secondary, pale, blue, Shadows::raised },
        { TambrixButtonStyle::tertiary, grey, grey, Shadows::raised },
        { TambrixButtonStyle::secondaryFollow, light, blue, Shadows::none },
        { TambrixButtonStyle::cancel, pale, grey, Shadows::none },
        { TambrixButtonStyle::cancelLight, light, grey, Shadows::none },
        { TambrixButtonStyle::selected, green, white, Shadows::none },
        { TambrixButtonStyle::secondaryRect, light, grey, Shadows::white },
        { TambrixButtonStyle::primaryOrange, QColor(0xFFFF7F00), white, Shadows::none },
        { TambrixButtonStyle::notSelected, light, grey, Shadows::raised },
        { TambrixButtonStyle::secondaryAssignment, pale, grey, Shadows::light },
        { TambrixButtonStyle::tutorial, pale, grey, Shadows::raised },
        { TambrixButtonStyle::secondaryGreen, pale, green, Shadows::raised },
    };
    // Stops the test when a style joins the list without a row here, since the loop below walks
    // only this table.
    ASSERT_EQ(std::size(cases), std::size(allTambrixButtonStyles));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(styleName(c.style));
        TambrixButton button({ .style = c.style, .title = "Go" });
        // The enum's number is the index into the style rows, so the two must stay in the same
        // order.
        const auto& row = TambrixButton::styleRow(static_cast<int>(c.style));
        EXPECT_EQ(button.backgroundColor(), c.background);
        EXPECT_EQ(button.labelColor(), c.label);
        EXPECT_EQ(row.shadows, c.shadows);
        // A style has an empty shadow list exactly when its row says none. The first button keeps
        // its shadows for this check, while the second hides them for the pixel check.
        EXPECT_EQ(button.shadows().empty(), c.shadows == Shadows::none);
        if (c.style == TambrixButtonStyle::selected)
            continue; // the inner shadow darkens the body
        TambrixButton flat({ .style = c.style, .title = "", .hideShadow = true });
        const QImage image = render(flat);
        // QColor built from a pixel value drops the alpha, so only red, green and blue are
        // compared here.
        EXPECT_EQ(QColor(image.pixel(bodyProbe(flat))).rgb(), c.background.rgb());
    }
}

// The tutorial bubble's "Next" and "Done" must be readable on its grey: at least 4.5 : 1.
TEST(TambrixButtonTest, TutorialLabelContrastsWithItsBackground)
{
    // Relative luminance as WCAG defines it: each channel is made linear first, then weighted by
    // how bright the eye sees it. The weights add up to 1, so white gives 1 and black 0.
    auto luminance = [](const QColor& c) {
        auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    TambrixButton tutorial({ .style = TambrixButtonStyle::tutorial, .title = "Next" });
    const qreal a = luminance(tutorial.backgroundColor());
    const qreal b = luminance(tutorial.labelColor());
    // Taking the larger value on top makes the ratio independent of which colour is lighter. For
    // the label 0xFF696969 on 0xFFEFEFEF the luminances are about 0.141 and 0.863, which gives
    // 0.913 / 0.191, about 4.8.
    EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 4.5);
}

TEST(TambrixButtonTest, SizeSetsHeightAndRoundEnds)
{
    for (int z = 0; z < tambrixButtonSizeCount; ++z)
    {
        SCOPED_TRACE(sizeName(z));
        TambrixButton button({ .size = static_cast<TambrixButtonSize>(z), .title = "Go" });
        button.resize(200, button.sizeHint().height());
        // The body may be taller than its row asks, but not lower. The radius is tied to the row's
        // height and not to the real body, so a row of 40 gives 20 even if the body has grown.
        EXPECT_GE(button.bodyRect().height(), TambrixButton::sizeRow(z).height);
        EXPECT_DOUBLE_EQ(button.cornerRadius(), TambrixButton::sizeRow(z).height / 2.0);
    }
}

TEST(TambrixButtonTest, DisabledPrimaryIsGreyWithAWhiteFourteenPointLabelAndIgnoresClicks)
{
    int pressed = 0;
    TambrixButton button({ .style = TambrixButtonStyle::primary, .size = TambrixButtonSize::regular, .title = "Next",
                           .onPressed = [&] { ++pressed; }, .isEnabled = false });
    const QImage image = render(button);
    EXPECT_EQ(QColor(image.pixel(bodyProbe(button))).rgb(), QColor(0xFFACACAC).rgb());
    EXPECT_EQ(button.labelColor(), QColor(Qt::white));
    EXPECT_EQ(button.labelFont().pixelSize(), 14);
    EXPECT_EQ(button.labelFont().weight(), QFont::Medium);
    button.show();
    // The click is aimed at the middle of the body, so a count of 0 comes from the disabled state
    // and not from hitting the margin around it.
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.bodyRect().center());
    EXPECT_EQ(pressed, 0);
}

TEST(TambrixButtonTest, LoadingPrimaryShowsADarkIndicatorOnGreyAndIgnoresClicks)
{
    int pressed = 0;
    TambrixButton button({ .style = TambrixButtonStyle::primary, .title = "Save", .onPressed = [&] { ++pressed; },
                           .isLoading = true });
    const QImage image = render(button);
    EXPECT_EQ(QColor(image.pixel(bodyProbe(button))).rgb(), QColor(0xFFACACAC).rgb());
    ASSERT_NE(button.indicator(), nullptr);
    EXPECT_EQ(button.indicator()->diameter(), 24);
    EXPECT_EQ(button.indicator()->brightness(), TambrixProgressIndicator::Brightness::dark);
    // The indicator is drawn in the middle of the body, where an idle button shows its label.
    const QPoint centre = button.bodyRect().center();
    // Searches the 25 by 25 pixels around the centre, the area of the 24 pixel indicator, and
    // stops at the first one that isn't the grey background. Which pixel differs is left open, as
    // it depends on how the indicator is turned.
    bool tickSeen = false;
    for (int dx = -12; dx <= 12 && !tickSeen; ++dx)
        for (int dy = -12; dy <= 12 && !tickSeen; ++dy)
            tickSeen = QColor(image.pixel(centre + QPoint(dx, dy))).rgb() != QColor(0xFFACACAC).rgb();
    EXPECT_TRUE(tickSeen);
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(pressed, 0);

    // The same click at the same point now counts, which shows that the loading state alone held
    // it back before.
    button.setLoading(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(pressed, 1);
}

TEST(TambrixButtonTest, LoadingKeepsTheBackgroundOfStylesOtherThanPrimary)
{
    // The probe lies near the left end of the 220 pixel wide button, away from the indicator in
    // the middle.
    TambrixButton button({ .style = TambrixButtonStyle::primaryGreen, .title = "", .isLoading = true, .hideShadow = true });
    const QImage image = render(button);
    EXPECT_EQ(QColor(image.pixel(bodyProbe(button))).rgb(), TambrixButton::styleRow(static_cast<int>(TambrixButtonStyle::primaryGreen)).background.rgb());
}

TEST(TambrixButtonTest, IndicatorSizeAndBrightnessByName)
{
    // The counterpart of the loading primary button, whose indicator is 24 wide and dark. Nothing
    // is rendered first, so the indicator must exist as soon as the button is built.
    TambrixButton small({ .style = TambrixButtonStyle::secondary, .size = TambrixButtonSize::verySmallWithPadding,
                          .isLoading = true });
    ASSERT_NE(small.indicator(), nullptr);
    EXPECT_EQ(small.indicator()->diameter(), 16);
    EXPECT_EQ(small.indicator()->brightness(), TambrixProgressIndicator::Brightness::light);
}

TEST(TambrixButtonTest, DisabledColoursByStyleAndSize)
{
    struct Case
    {
        TambrixButtonStyle style;
        TambrixButtonSize size;
        QColor background;
        QColor label;
    };
    // One row for each rule: a style with disabled colours of its own, the common grey with a
    // white label, and a size that overrides the common grey.
    const Case cases[] = {
        { TambrixButtonStyle::secondaryAssignment, TambrixButtonSize::regular, QColor(0xFFEFEFEF), QColor(0xFFC9C9C9) },
        { TambrixButtonStyle::tertiary, TambrixButtonSize::small, QColor(0xFFACACAC), QColor(Qt::white) },
        // A disabled image button keeps its style's background.
        { TambrixButtonStyle::primaryGreen, TambrixButtonSize::image, TambrixButton::styleRow(static_cast<int>(TambrixButtonStyle::primaryGreen)).background, QColor(Qt::white) },
    };
    for (const auto& c : cases)
    {
        TambrixButton button({ .style = c.style, .size = c.size, .title = "", .isEnabled = false, .hideShadow = true });
        const QImage image = render(button);
        EXPECT_EQ(QColor(image.pixel(bodyProbe(button))).rgb(), c.background.rgb());
        EXPECT_EQ(button.labelColor(), c.label);
    }
}

TEST(TambrixButtonTest, BordersCornersAndPaddingTiedToNames)
{
    EXPECT_EQ(TambrixButton({ .style = TambrixButtonStyle::cancel }).borderColor(), QColor(0xFFAFAFAF));
    EXPECT_EQ(TambrixButton({ .style = TambrixButtonStyle::cancelLight }).borderColor(), QColor(0xFFAFAFAF));
    EXPECT_EQ(TambrixButton({ .style = TambrixButtonStyle::secondaryFollow }).borderColor(), Theme::accentBlue);
    // An alpha of 0 stands for no border.
    EXPECT_EQ(TambrixButton({ .style = TambrixButtonStyle::primary }).borderColor().alpha(), 0);

    // QMargins takes left, top, right, bottom. The same style is used twice, so the difference
    // between the two paddings comes from the size alone.
    EXPECT_EQ(TambrixButton({ .style = TambrixButtonStyle::primaryFollow, .size = TambrixButtonSize::regular }).padding(),
              QMargins(16, 4, 16, 4));
    EXPECT_EQ(TambrixButton({ .style = TambrixButtonStyle::primaryFollow, .size = TambrixButtonSize::thinImage }).padding(),
              QMargins(48, 16, 48, 16));
    EXPECT_EQ(TambrixButton({ .size = TambrixButtonSize::verySmallWithPadding }).padding(), QMargins(16, 14, 16, 14));
    // Only the enabled state differs from the button above: the top and bottom padding goes from
    // 14 to 16 when it is disabled.
    EXPECT_EQ(TambrixButton({ .size = TambrixButtonSize::verySmallWithPadding, .isEnabled = false }).padding(),
              QMargins(16, 16, 16, 16));

    // Square-ish corners at any height: the corner pixel of the body is filled.
    TambrixButton rect({ .style = TambrixButtonStyle::secondaryRect, .size = TambrixButtonSize::verySmall, .title = "",
                         .hideShadow = true });
    EXPECT_DOUBLE_EQ(rect.cornerRadius(), 4);
    const QImage image = render(rect);
    const QRect body = rect.bodyRect();
    // Three pixels in from both edges is inside a corner of radius 4. With round ends the same
    // point would be empty: at radius 16 it lies about 17.7 from the arc's centre.
    EXPECT_EQ(QColor(image.pixel(body.left() + 3, body.top() + 3)).rgb(), TambrixButton::styleRow(static_cast<int>(TambrixButtonStyle::secondaryRect)).background.rgb());
}

TEST(TambrixButtonTest, SelectedLooksPressedIn)
{
    // Hiding the shadow affects the outer ones only. The inner shadow must still be drawn, or top
    // and bottom would have the same lightness.
    TambrixButton button({ .style = TambrixButtonStyle::selected, .size = TambrixButtonSize::regular, .title = "",
                           .hideShadow = true });
    const QImage image = render(button);
    const QRect body = button.bodyRect();
    const int x = body.center().x();
    const QColor top(image.pixel(x, body.top() + 2));
    // Two pixels inside the bottom edge the inner shadow has faded out, so the plain background of
    // the style is expected there.
    const QColor bottom(image.pixel(x, body.bottom() - 2));
    EXPECT_LT(top.lightness(), bottom.lightness()); // the shadow falls from the top edge
    EXPECT_EQ(bottom.rgb(), TambrixButton::styleRow(static_cast<int>(TambrixButtonStyle::selected)).background.rgb());
}

TEST(TambrixButtonTest, ShadowsAreDrawnUnlessHidden)
{
    TambrixButton raised({ .style = TambrixButtonStyle::primary, .title = "" });
    TambrixButton flat({ .style = TambrixButtonStyle::primary, .title = "", .hideShadow = true });
    // The list holds the shadows that will be drawn, so hiding them empties it and doesn't merely
    // skip the painting.
    EXPECT_EQ(raised.shadows().size(), 3u);
    EXPECT_TRUE(flat.shadows().empty());
    const QImage withShadow = render(raised);
    const QImage without = render(flat);
    // Below the body's bottom-right, the dark shadow at (2, 2) shows.
    const QPoint probe = raised.bodyRect().bottomRight() + QPoint(-raised.bodyRect().height() / 2, 2);
    // The probe is half the body's height in from the right, where the lower edge is straight and
    // no longer curves away. For a body 40 high that is 20 to the left and 2 below. Any alpha
    // there can only come from a shadow.
    EXPECT_GT(qAlpha(withShadow.pixel(probe)), 0);
    EXPECT_EQ(qAlpha(without.pixel(probe)), 0);

    // This button is disabled and still has its shadows. back() reads the last one in the list, so
    // their order matters here.
    TambrixButton light({ .style = TambrixButtonStyle::secondaryAssignment, .isEnabled = false });
    EXPECT_EQ(light.shadows().back().offset, QPointF(1, 1));
}

} // namespace

namespace {

TEST(TambrixButtonTest, ChildReplacesTheTitleAndABottomRowShrinksItByAPoint)
{
    auto* child = new QLabel("custom");
    TambrixButton withChild({ .title = "ignored", .child = child });
    // The button becomes the child's parent and so deletes it, which is why the label is made with
    // new and never freed here.
    EXPECT_EQ(child->parentWidget(), &withChild);
    EXPECT_TRUE(child->testAttribute(Qt::WA_TransparentForMouseEvents)); // clicks reach the button

    TambrixButton withRow({ .style = TambrixButtonStyle::primary, .size = TambrixButtonSize::thinImage, .title = "Level 2",
                            .bottomRow = { new QLabel("★"), new QLabel("★") } });
    // The row changes both values that the size would give: thinImage alone has a 15 pixel label
    // and, in the padding test above, margins of 48 and 16.
    EXPECT_EQ(withRow.labelFont().pixelSize(), 14); // 15 less one
    EXPECT_EQ(withRow.padding(), QMargins()); // no padding with a row
    // With a row the title is a label of its own, found by its object name. Renaming that object
    // breaks this lookup.
    auto* title = withRow.findChild<QLabel*>("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Level 2");
}

} // namespace

namespace {

TEST(TambrixButtonTest, StyleChangesInPlace)
{
    TambrixButton button({ .style = TambrixButtonStyle::notSelected, .title = "", .hideShadow = true });
    // The two styles have different backgrounds, 0xFFF8F8F8 before and 0xFFEFEFEF after, so a
    // button still painted in its first style fails the check.
    button.setButtonStyle(TambrixButtonStyle::secondaryGreen);
    const QImage image = render(button);
    EXPECT_EQ(QColor(image.pixel(bodyProbe(button))).rgb(),
              TambrixButton::styleRow(static_cast<int>(TambrixButtonStyle::secondaryGreen)).background.rgb());
}

} // namespace
