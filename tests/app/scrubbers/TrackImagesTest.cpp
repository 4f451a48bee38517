// The slider shapes: the song strip in its plain, practice and summary forms, the settings track and the
// thumbs, painted and probed.
#include "PainterProbe.h"

#include "models/run/NoteHighwaySummary.h"
#include "models/run/SongSections.h"
#include "utils/painters/SampleTrackImage.h"
#include "utils/painters/ScrubberThumbImage.h"
#include "utils/painters/ScrubberTrackImage.h"
#include "utils/painters/ThumbImage.h"
#include "utils/painters/TrackImage.h"

#include <gtest/gtest.h>

namespace {

constexpr qreal trackHeight = 16;
const QRectF box(0, 0, 348, 16); // inset by 24: a 300-point track from x = 24

// Three sections of 4 s: intro, verse and the intro again.
std::vector<Midi> threeSections() { return { marker(0, 0, 4, 1), marker(1, 4, 4, 4), marker(2, 8, 4, 1) }; }

// Any colour that neither the track nor a played letter uses would do. It lets the tests tell a
// letter in the given style from one the strip has turned white.
TextStyle letterStyle()
{
    TextStyle style = Theme::text(Theme::TextRole::labelLarge);
    style.color = QColor(0xFFFF0000); // red letters, to tell them from white ones
    return style;
}

// tx is the x of the thumb's centre, which is the play position in the picture's own points. The y
// of 8 is the middle of the track's height.
QImage strip(const ScrubberTrackImage& shape, qreal tx, const QRectF& area = box)
{
    return paintInto(area.size().toSize(), [&](QPainter& p) { shape.paint(p, area, { tx, 8 }, trackHeight); });
}

// Looks for a single matching pixel in a box 10 wide around the expected middle of a letter, so
// the exact shape of the glyph does not matter.
bool redLetter(const QImage& image, qreal c) { return anyIn(image, QRect(int(c) - 5, 2, 10, 12), [](QColor x) {
    return x.red() > 180 && x.green() < 110 && x.blue() < 110; }); }
// The limit of 251 is strict so that pale grey paint of the track does not pass for a white
// letter. The box must also stay away from the white joints between sections.
bool whiteLetter(const QImage& image, qreal c) { return anyIn(image, QRect(int(c) - 5, 2, 10, 12), [](QColor x) {
    return x.red() > 251 && x.green() > 251 && x.blue() > 251; }); }

// Builds one score per section under the marker's own index. passed must have at least as many
// entries as sections, since it is read without a bounds check.
NoteHighwaySummary summaryOf(std::vector<Midi> sections, std::vector<bool> passed)
{
    NoteHighwaySummary summary;
    summary.sections = sections;
    for (size_t i = 0; i < sections.size(); ++i)
        summary.sectionScores.push_back({ false, passed[i], sections[i].index });
    return summary;
}

} // namespace

class TrackImagesTest : public ::testing::Test
{
protected:
    // Registers the fonts before any test builds a letter style from the theme.
    void SetUp() override { Theme::registerFonts(); }
};

// Sections are passed in, yet the performance strip ignores them without a summary and draws one
// plain pill. The thumb at 124 splits it: x = 80 is filled and x = 200 is not.
TEST_F(TrackImagesTest, PerformanceStripIsAPalePillFilledBlueToThePlayPosition)
{
    const ScrubberTrackImage shape({ threeSections(), letterStyle(), PlayAlongMode::performance, nullptr, false });
    EXPECT_FALSE(shape.sectionForm());
    EXPECT_EQ(shape.getPreferredRect(box, trackHeight), QRectF(24, 0, 300, 16));
    const QImage image = strip(shape, 124);
    EXPECT_TRUE(blueish(image.pixelColor(80, 8)));
    EXPECT_TRUE(greyish(image.pixelColor(200, 8)));
    EXPECT_EQ(image.pixelColor(10, 8).alpha(), 0); // the inset stays clear

    // A practice run with a loop gets no sections: the same pill, green.
    const ScrubberTrackImage looped({ {}, letterStyle(), PlayAlongMode::practice, nullptr, false });
    EXPECT_FALSE(looped.sectionForm());
    const QImage green = strip(looped, 124);
    EXPECT_TRUE(greenish(green.pixelColor(80, 8)));
    EXPECT_TRUE(greyish(green.pixelColor(200, 8)));
}

// The three sections last 12 s on a 300 track, so one second is 25 wide and the second section
// runs from 24 + 4 * 25 = 124 to 224, with its letter at 174. The thumb positions below are chosen
// around those numbers.
TEST_F(TrackImagesTest, PracticeStripShowsPlayedAndUnplayedSectionsWithTheirLetters)
{
    const ScrubberTrackImage shape({ threeSections(), letterStyle(), PlayAlongMode::practice, nullptr, false });
    ASSERT_TRUE(shape.sectionForm());
    const auto spans = shape.sectionSpans(shape.getPreferredRect(box, trackHeight));
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_DOUBLE_EQ(spans[1].first, 124);
    EXPECT_DOUBLE_EQ(spans[1].second, 224);

    // Inside the second section, before its middle.
    const QImage image = strip(shape, 150);
    const QColor first = image.pixelColor(40, 3);
    EXPECT_TRUE(greenish(first));
    EXPECT_GT(first.alpha(), 230); // played A starts opaque
    // The second section is split at the thumb: 135 is in its played part, 200 in the part still
    // to come.
    const QColor secondPlayed = image.pixelColor(135, 3);
    EXPECT_TRUE(greenish(secondPlayed));
    EXPECT_LT(secondPlayed.alpha(), first.alpha()); // played B is lighter
    EXPECT_TRUE(greyish(image.pixelColor(200, 3)));
    EXPECT_GT(image.pixelColor(200, 3).red(), 0xE0); // light paint after the play position
    EXPECT_TRUE(greyish(image.pixelColor(260, 3)));
    EXPECT_LT(image.pixelColor(260, 3).red(), 0xD0); // the third section in the dark paint
    // The played first section has its white letter; the second keeps the style's red because the
    // thumb at 150 has not passed its middle at 174.
    EXPECT_TRUE(whiteLetter(image, 74));
    EXPECT_TRUE(redLetter(image, 174));
    EXPECT_TRUE(redLetter(image, 274));

    // Past the middle the second letter turns white; exactly at it, it keeps the style's colour.
    EXPECT_TRUE(whiteLetter(strip(shape, 200), 174));
    const QImage atMiddle = strip(shape, 174);
    EXPECT_TRUE(redLetter(atMiddle, 174));
    EXPECT_FALSE(whiteLetter(atMiddle, 174));
}

// With a summary the sections are drawn even for a performance, and the colours come from the
// scores. The thumb is put at 0, so none of the colour can come from a played part.
TEST_F(TrackImagesTest, SummaryStripColoursSectionsByTheirScoresWithWhiteJoints)
{
    const std::vector<Midi> sections = threeSections();
    const NoteHighwaySummary summary = summaryOf(sections, { true, false, true });
    const ScrubberTrackImage shape({ sections, letterStyle(), PlayAlongMode::performance, &summary, false });
    const QRectF area(0, 0, 300, 16);
    EXPECT_EQ(shape.getPreferredRect(area, trackHeight), QRectF(0, 0, 300, 16)); // no side inset
    const QImage image = strip(shape, 0, area);
    EXPECT_TRUE(near(image.pixelColor(30, 3), ScrubberTrackImage::passedColour.rgba()));
    EXPECT_TRUE(near(image.pixelColor(130, 3), ScrubberTrackImage::failedColour.rgba()));
    EXPECT_TRUE(near(image.pixelColor(230, 3), ScrubberTrackImage::passedColour.rgba()));
    // Each section is 100 wide, and the white joint covers the last column before the next one
    // starts, at 99 and 199.
    EXPECT_TRUE(near(image.pixelColor(99, 3), 0xFFFFFFFF, 10));
    EXPECT_TRUE(near(image.pixelColor(199, 3), 0xFFFFFFFF, 10));
    for (const qreal c : { 50, 150, 250 })
    {
        EXPECT_TRUE(whiteLetter(image, c)) << c;
        // The style asks for red letters, but the summary draws them white.
        EXPECT_FALSE(redLetter(image, c)) << c;
    }
    // Rounded only at the strip's two ends.
    EXPECT_LT(image.pixelColor(0, 0).alpha(), 100);
    // The top row is opaque where the second section starts, so inner corners are square.
    EXPECT_GT(image.pixelColor(100, 0).alpha(), 250);
}

TEST_F(TrackImagesTest, ScoresAreFoundByTheMarkersOwnIndex)
{
    // The scores hold every marker of the song, a groove marker and a transition among them.
    NoteHighwaySummary summary;
    summary.sections = { marker(3, 0, 4, 1), marker(9, 4, 4, 4) };
    summary.transitions = { marker(5, 3.5, 0.5, 25), marker(12, 7, 1, 25) };
    summary.sectionScores = { { false, false, 3 }, { false, true, 4 }, { true, true, 5 }, { false, true, 9 },
        { true, false, 12 } };
    EXPECT_FALSE(summary.sectionPassed(summary.sections[0]));
    EXPECT_TRUE(summary.sectionPassed(summary.sections[1]));
    // An index without a score counts as not passed and is not an error.
    EXPECT_FALSE(summary.sectionPassed(marker(77, 0, 1, 7))); // no score: not passed
    EXPECT_TRUE(summary.transitionPassed(0));
    EXPECT_FALSE(summary.transitionPassed(1));
    // transitionPassed takes a place in the list of transitions, not a marker index. There are
    // two, so 2 is past the end and gives false.
    EXPECT_FALSE(summary.transitionPassed(2));
}

// A summary without sections stays blank, unlike a practice run without sections, which still gets
// its plain pill. A total length of 0 has no proportions to divide the track by, so it is treated
// the same way.
TEST_F(TrackImagesTest, EmptyOrZeroLengthSectionsDrawNothingOnTheSummary)
{
    NoteHighwaySummary summary;
    const ScrubberTrackImage none({ {}, letterStyle(), PlayAlongMode::performance, &summary, false });
    const QImage empty = strip(none, 50);
    EXPECT_FALSE(anyIn(empty, empty.rect(), [](QColor c) { return c.alpha() > 0; }));

    const ScrubberTrackImage zero({ { marker(0, 0, 0, 1) }, letterStyle(), PlayAlongMode::performance, &summary, false });
    const QImage nothing = strip(zero, 50);
    EXPECT_FALSE(anyIn(nothing, nothing.rect(), [](QColor c) { return c.alpha() > 0; }));
}

TEST(SectionLettersTest, RepeatsShareALetterAndJazzNamesUseFixedOnes)
{
    const std::vector<Midi> markers { marker(0, 0, 1, 1), marker(1, 1, 1, 4), marker(2, 2, 1, 1), marker(3, 3, 1, 10),
        marker(4, 4, 1, 16), marker(5, 5, 1, 22), marker(6, 6, 1, 7) };
    // Letters are handed out in order of first appearance and reused for the same note: 1, 4, 1,
    // 10 gives A, B, A, C.
    EXPECT_EQ(SongSections::letters(markers, false), (std::vector<QString> { "A", "B", "A", "C", "D", "E", "F" }));
    // In this form the note alone decides: 4 is C wherever it stands, and 7 gets a dash.
    EXPECT_EQ(SongSections::letters(markers, true), (std::vector<QString> { "I", "C", "I", "A", "B", "O", "-" }));
    EXPECT_TRUE(SongSections::letters({}, false).empty());
}

TEST(SliderShapesTest, SettingsTrackIsInsetAndFilledInTheSliderColourToTheThumb)
{
    const TrackImage shape(QColor(0xFF2F8400));
    const QRectF area(0, 0, 248, 8);
    // 24 is taken off both ends, 248 - 48 = 200, and the height of 4 is centred in 8, which gives
    // y = 2.
    EXPECT_EQ(shape.getPreferredRect(area, 4), QRectF(24, 2, 200, 4));
    const QImage image = paintInto({ 248, 8 }, [&](QPainter& p) { shape.paint(p, area, { 124, 4 }, 4); });
    EXPECT_TRUE(greenish(image.pixelColor(60, 3)));
    EXPECT_TRUE(greyish(image.pixelColor(180, 3)));
    EXPECT_EQ(image.pixelColor(10, 3).alpha(), 0);

    const SampleTrackImage sample;
    EXPECT_EQ(sample.getPreferredRect(area, 4), QRectF(0, 2, 248, 4));
    // With 0 divisions the thumb stays at the left edge and nothing is divided by zero. With 4 of
    // them, step 1 is a quarter of the way: 10 + 100 / 4 = 35.
    EXPECT_EQ(SampleTrackImage::thumbX(QRectF(10, 0, 100, 4), 3, 0), 10);
    EXPECT_EQ(SampleTrackImage::thumbX(QRectF(10, 0, 100, 4), 1, 4), 35);
}

// The picture is red above and blue below, so the place of the colours shows how it was turned.
TEST(SliderShapesTest, ThumbsDrawThePictureTurnedOnRequestAndTakeNoRoomWithoutOne)
{
    QImage picture(10, 10, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::blue);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 10; ++x)
            picture.setPixelColor(x, y, Qt::red);
    EXPECT_EQ(ThumbImage(picture).getPreferredSize(), QSizeF(20, 20));
    EXPECT_EQ(ThumbImage(std::nullopt).getPreferredSize(), QSizeF(0, 0));
    EXPECT_EQ(ScrubberThumbImage(picture).getPreferredSize(), QSizeF(20, 20));
    EXPECT_EQ(ScrubberThumbImage(std::nullopt).getPreferredSize(), QSizeF(0, 0));

    const auto draw = [](const SliderThumbShape& shape) {
        return paintInto({ 40, 40 }, [&](QPainter& p) { shape.paint(p, { 20, 20 }); });
    };
    // Drawn 28 wide and high around (20, 20), the thumb covers 6 to 34. Rows 8 and 31 are just
    // inside its edges.
    const QImage upright = draw(ThumbImage(picture));
    EXPECT_TRUE(near(upright.pixelColor(20, 8), 0xFFFF0000, 30));
    EXPECT_TRUE(near(upright.pixelColor(20, 31), 0xFF0000FF, 30));
    EXPECT_EQ(upright.pixelColor(20, 3).alpha(), 0); // 28 × 28, not the preferred 20 × 20 … nor larger
    // Turned a quarter clockwise: the red top now faces right and the blue bottom left.
    const QImage turned = draw(ThumbImage(picture, true));
    EXPECT_TRUE(near(turned.pixelColor(31, 20), 0xFFFF0000, 30));
    EXPECT_TRUE(near(turned.pixelColor(8, 20), 0xFF0000FF, 30));
    const QImage scrubber = draw(ScrubberThumbImage(picture));
    EXPECT_TRUE(near(scrubber.pixelColor(20, 8), 0xFFFF0000, 30));
    const QImage none = draw(ThumbImage(std::nullopt));
    EXPECT_FALSE(anyIn(none, none.rect(), [](QColor c) { return c.alpha() > 0; }));
}
