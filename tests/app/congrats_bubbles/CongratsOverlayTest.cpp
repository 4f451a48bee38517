/*
 * Checks the congratulation shown in a guided practice, first through the static functions that
 * pick its type, texts and progress, then through a real overlay on a window. The table tests
 * build no widgets and pass small functions in place of a song lookup. The fixture's show()
 * creates the run, its guided practice and the window before the overlay, which takes all three.
 * The fade runs on the shared scheduler, which is set before the overlay exists and cleared after
 * its window is gone.
 */
#include "RunModelsFixture.h"

#include "AppLocalizationsEn.h"
#include "LocalizationScope.h"
#include "models/provider/GuidedPracticeModel.h"
#include "widgets/playalong/CongratsOverlay.h"

#include <QDir>
#include <QMouseEvent>

namespace {

ChapterLoop part(int note, int velocity = 100) { return ChapterLoop { 1, 7, note, velocity, false, {} }; }

// Only the first part gets firstMarker and the rest get 5, so a result that changes with
// firstMarker comes from the first remaining part. With a count of 0 the list is empty and
// firstMarker is unused.
std::vector<ChapterLoop> parts(size_t count, int firstMarker = 4)
{
    std::vector<ChapterLoop> list;
    for (size_t i = 0; i < count; ++i)
        list.push_back(part(i == 0 ? firstMarker : 5));
    return list;
}

// The marker note of a part is found when it exists in the song.
std::optional<Midi> marker(int note, int velocity) { return Midi { 0, 0, 4, note, velocity }; }
// Has the same signature as marker, so a table row can choose between the two with a plain
// conditional.
std::optional<Midi> noMarker(int, int) { return std::nullopt; }

TEST(CongratsTypeTest, Table)
{
    struct Case
    {
        size_t remaining;
        bool chosen;
        int firstMarker;
        bool found;
        // Empty where no type applies: one part left that was not chosen, or no parts left at all.
        std::optional<CongratsType> type;
    };
    const Case cases[] = {
        { 2, false, 24, true, CongratsType::finalSong }, // two left of the path: the last part before the song
        { 2, true, 24, true, CongratsType::fill },       // chosen parts never end with the final song
        { 2, true, 26, true, CongratsType::groove },
        { 3, false, 24, true, CongratsType::fill },
        { 3, false, 26, true, CongratsType::groove },
        { 3, false, 3, true, CongratsType::fill },
        { 3, false, 25, true, CongratsType::groove },
        { 3, false, 0, true, CongratsType::groove },
        { 3, false, 24, false, CongratsType::groove }, // no marker note found
        { 1, true, 24, true, CongratsType::fill },
        { 1, false, 24, true, std::nullopt },
        { 0, true, 24, true, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CongratsOverlay::congratsType(parts(c.remaining, c.firstMarker), c.chosen, c.found ? &marker : &noMarker), c.type)
            << c.remaining << " left, chosen " << c.chosen << ", marker " << c.firstMarker;
}

// Indices start at 1. Index 10 must still give a pair for fill, which has only nine, so one range
// of indices can serve every type.
TEST(CongratsTextsTest, PairsByIndex)
{
    const AppLocalizationsEn texts;
    EXPECT_EQ(CongratsOverlay::texts(CongratsType::fill, 10, texts).first, "Perfect Fill!") << "fill has nine pairs";
    EXPECT_EQ(CongratsOverlay::texts(CongratsType::fill, 1, texts).first, "Awesome Fill!");
    EXPECT_EQ(CongratsOverlay::texts(CongratsType::groove, 10, texts).first, "Beat Mastery!");
    EXPECT_EQ(CongratsOverlay::texts(CongratsType::groove, 3, texts).second, QString::fromUtf8("You’re perfectly in the pocket."));
    EXPECT_EQ(CongratsOverlay::texts(CongratsType::finalSong, 1, texts).first, "You did it!");
    for (int index : { 1, 5, 10 })
        EXPECT_EQ(CongratsOverlay::texts(std::nullopt, index, texts).first, "Ready for the Stage!") << "no type: pair 10";
    // The part index counts from 0 and the label from 1, so index 2 of 7 reads 3/7.
    EXPECT_EQ(CongratsOverlay::progressText(2, 7), "3/7");
}

class CongratsOverlayTest : public RunModelsFixture
{
protected:
    CongratsOverlayTest() { Scheduler::setShared(&scheduler); }
    ~CongratsOverlayTest() override
    {
        // The window goes first, and the overlay with it as its child, because the overlay was
        // built on the run and its animation uses the shared scheduler.
        delete window;
        Scheduler::setShared(nullptr);
    }

    // Call this once per test: a second call would overwrite window, and the destructor deletes
    // just the last one. The returned overlay belongs to window, so the reference holds until the
    // fixture is destroyed.
    CongratsOverlay& show(std::vector<ChapterLoop> remaining, bool chosen, int partIndex, int partCount, int random)
    {
        createRun(PlayAlongMode::practice);
        run->addMidiData({ 99, 4, 4, 24, 100 }); // a fills part's marker
        run->setGuidedPractice(
            GuidedPracticeModel::createModel(std::move(remaining), chosen, GuidedPracticeOptions {}, partCount, partIndex));
        window = new QWidget;
        new LocalizationScope(window, { "en" });
        window->resize(900, 600);
        // random is captured by value because the overlay keeps living after this function has
        // returned.
        auto* overlay = new CongratsOverlay(*run->guidedPractice(), *run, [random] { return random; }, window);
        overlay->resize(window->size());
        window->show();
        return *overlay;
    }

    QWidget* window = nullptr;
};

TEST_F(CongratsOverlayTest, TwoPartsLeftOfSevenShowTheFinalSongWithTheProgress)
{
    // Two unchosen parts left select the final song. Part index 5 of 7 gives 6/7, and the fixed
    // random value 4 selects the pair.
    CongratsOverlay& overlay = show(parts(2), false, 5, 7, 4);
    EXPECT_EQ(overlay.selectedIndex(), 4);
    EXPECT_EQ(overlay.type(), CongratsType::finalSong);
    EXPECT_EQ(overlay.title(), "COMPLETE CONTROL!");
    EXPECT_EQ(overlay.body(), QString::fromUtf8("Grooves, fills, transitions, you’ve nailed every part."));
    EXPECT_EQ(overlay.progress(), "6/7");

    // No time has passed on the scheduler yet, so the fade is still at its start; 600 ms are
    // enough to complete both fade and scale.
    EXPECT_DOUBLE_EQ(overlay.fadeValue(), 0);
    scheduler.advance(std::chrono::milliseconds(600));
    EXPECT_DOUBLE_EQ(overlay.fadeValue(), 1);
    EXPECT_NEAR(overlay.scaleValue(), 1, 1e-9);
    QDir().mkpath("artefacts");
    window->grab().save("artefacts/congrats-overlay.png");
    const QImage shot = window->grab().toImage();
    // The scrim darkens the corner to black at 45 %.
    EXPECT_LT(shot.pixelColor(5, 5).lightness(), window->palette().window().color().lightness());
}

TEST_F(CongratsOverlayTest, AFillPartOfChosenPartsAndATapThatChangesNothing)
{
    // The marker 24 at velocity 100 is the note show() adds to the run, so the lookup succeeds and
    // gives fill. Random value 10 covers the index beyond fill's nine pairs.
    CongratsOverlay& overlay = show(parts(2, 24), true, 0, 2, 10);
    EXPECT_EQ(overlay.type(), CongratsType::fill);
    EXPECT_EQ(overlay.title(), "PERFECT FILL!");
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_TransparentForMouseEvents)) << "taps go past it";
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(450, 300), QPointF(450, 300), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers straight to the overlay and skips the hit test that the attribute
    // influences, so this checks that the overlay itself does not react to a press.
    QCoreApplication::sendEvent(&overlay, &press);
    EXPECT_TRUE(overlay.isVisible());
}

} // namespace
