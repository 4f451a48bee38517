/*
 * Clicks through the drum kit chooser and the free-play pane as a user would, over a real kit
 * model whose engine is played by the test. A click on a tile goes to the model, which waits,
 * starts the load and is then told by hand that the kit is loaded; only then does the tile's
 * selected state move. Each chooser test calls build() first, since the helpers read the screen it
 * stores. Colours and pictures settle through the event loop, so results that come late are polled
 * for with a time limit.
 */
#include "KitFixture.h"
#include "widgets/elements/TambrixButton.h"
#include "screens/drum_kit/DrumKitGridScreen.h"
#include "screens/free_play/FreePlayScreen.h"
#include "utils/images/AssetPath.h"
#include "widgets/drum_kit/DrumKitWidget.h"
#include "widgets/drum_kit/DrumKitGridItem.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

class KitChooserTest : public KitFixture
{
protected:
    // Creates the chooser at 375 wide inside the window, which owns it. The height decides how far
    // the column scrolls: the scrolling test passes 300 to get a range of at least 314.
    DrumKitGridScreen& build(int height = 800)
    {
        screen = new DrumKitGridScreen(&window);
        window.resize(375, height);
        screen->resize(375, height);
        window.show();
        QApplication::processEvents();
        return *screen;
    }

    std::vector<QString> titles() const
    {
        std::vector<QString> shown;
        for (const DrumKitGridItem* tile : screen->tiles())
            shown.push_back(tile->content().title);
        return shown;
    }

    // Gives the position among the shown tiles, or -1 when none is selected. This is not the
    // model's index: with an electronic kit listed, Jazz is tile 1 but kit 4.
    int selectedTile() const
    {
        const auto tiles = screen->tiles();
        for (size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i]->content().selected)
                return static_cast<int>(i);
        return -1;
    }

    // Past the model's wait between a tap and the load, and the engine's report of the loaded kit.
    void finishLoad()
    {
        advance(300);
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return kit().selection() == DrumKitSelection::loading; }, 2000));
        kit().drumKitLoaded(1.0);
        advance(20);
        ASSERT_EQ(kit().selection(), DrumKitSelection::loaded);
    }

    DrumKitGridScreen* screen = nullptr;
};

TEST_F(KitChooserTest, ListsEveryKitAndATapLoadsItsKitOnce)
{
    DrumKitGridScreen& chooser = build();
    EXPECT_EQ(titles(), (std::vector<QString> { "Standard Kit", "Groove Kit", "Rock Kit", "Metal Kit", "Jazz Kit" }));
    EXPECT_EQ(chooser.countLabel()->text(), "5 drum kits");
    EXPECT_EQ(selectedTile(), 0);
    EXPECT_EQ(chooser.segments()->selected(), 0);
    // Each picture is decoded off the UI thread at the size it is drawn (the file is several times larger),
    // and let go once the chooser is hidden, as it is during a run.
    const auto everyPictureShown = [&] {
        const auto tiles = chooser.tiles();
        return std::all_of(tiles.begin(), tiles.end(), [](const DrumKitGridItem* tile) { return !tile->picture().isNull(); });
    };
    ASSERT_TRUE(tambrix::test::runEventLoopUntil(everyPictureShown, 3000));
    keepScreenshot(window.grab().toImage(), "kit-chooser");
    for (const DrumKitGridItem* tile : chooser.tiles())
    {
        const QPixmap& picture = tile->picture();
        ASSERT_FALSE(picture.isNull()) << tile->content().title.toStdString();
        // A picture stays at least 16 narrower than its card, so a card 160 wide allows 144; the
        // half unit absorbs rounding, being one device pixel at a ratio of 2.
        EXPECT_LE(picture.deviceIndependentSize().width(), tile->cardRect().width() - 16 + 0.5);
        EXPECT_LE(picture.deviceIndependentSize().height(), tile->cardRect().height());
        // Here the width is in device pixels, against half the file's. A file that cannot be read
        // reports -1, which halves to 0, so the check fails instead of passing.
        EXPECT_LT(picture.width(), QImageReader(AssetPath::resource(tile->content().pictureAsset)).size().width() / 2);
    }
    // Hiding reaches the tiles within the call, so the pictures can be checked at once; the way
    // back needs a wait because they are decoded again.
    window.hide();
    for (const DrumKitGridItem* tile : chooser.tiles())
        EXPECT_TRUE(tile->picture().isNull()) << tile->content().title.toStdString();
    window.show();
    EXPECT_TRUE(tambrix::test::runEventLoopUntil(everyPictureShown, 3000)) << "shown again, the pictures come back";

    // The list is copied once and used again after the load, so the tiles must outlive a change of
    // kit.
    const auto tiles = chooser.tiles();
    QTest::mouseClick(tiles[2], Qt::LeftButton, {}, tiles[2]->rect().center());
    EXPECT_EQ(kit().selectedIndex(), 2);
    EXPECT_EQ(selectedTile(), 0) << "the border follows the stored kit, not the tap";
    finishLoad();
    EXPECT_EQ(selectedTile(), 2);
    EXPECT_EQ(kit().selectedDrumKit()->name, "Rock");

    // The selected kit's tile does not react.
    QTest::mouseClick(tiles[2], Qt::LeftButton, {}, tiles[2]->rect().center());
    EXPECT_EQ(kit().selection(), DrumKitSelection::loaded);
}

TEST_F(KitChooserTest, TheBackgroundTurnsGreyFrom314PointsOfScrolling)
{
    DrumKitGridScreen& chooser = build(300);
    QScrollBar* bar = chooser.scrollArea()->verticalScrollBar();
    // The tiles are laid out once they are shown, a few turns of the event loop after the page.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return bar->maximum() >= 314; }, 2000))
        << "five tiles are taller than a short column";
    // 313 is the last position before the change. The wait runs in real time and gives a colour
    // change begun too early the chance to show itself.
    bar->setValue(313);
    QTest::qWait(400);
    EXPECT_EQ(chooser.currentColour(), DrumKitGridScreen::restColour);
    bar->setValue(314);
    ASSERT_TRUE(tambrix::test::runEventLoopUntil(
        [&] { return chooser.currentColour() == DrumKitGridScreen::scrolledColour; }, 2000));
    EXPECT_EQ(chooser.barHeight(), DrumKitGridScreen::collapsedBarHeight);
    // grab() draws a tile without the page behind it, so the grey at 80 below the card's centre
    // must come from the tile's own painting.
    for (DrumKitGridItem* tile : chooser.tiles())
        EXPECT_EQ(tile->grab().toImage().pixelColor(tile->cardRect().center().toPoint() + QPoint(0, 80)),
            DrumKitGridScreen::scrolledColour);
    bar->setValue(0);
    ASSERT_TRUE(tambrix::test::runEventLoopUntil(
        [&] { return chooser.currentColour() == DrumKitGridScreen::restColour; }, 2000));
    EXPECT_EQ(chooser.barHeight(), DrumKitGridScreen::expandedBarHeight);
}

TEST_F(KitChooserTest, ThePadsEntryShowsEveryKitAsItsFingerPads)
{
    DrumKitGridScreen& chooser = build();
    const QRect padsEntry = chooser.segments()->entryRect(1);
    QTest::mouseClick(chooser.segments(), Qt::LeftButton, {}, padsEntry.center());
    QApplication::processEvents();
    EXPECT_TRUE(kit().fingerDrummingEnabled());
    EXPECT_EQ(chooser.segments()->selected(), 1);
    keepScreenshot(window.grab().toImage(), "kit-chooser-pads");
    for (const DrumKitGridItem* tile : chooser.tiles())
    {
        // Asserted, because the next line reads through the optional.
        ASSERT_TRUE(tile->content().pads.has_value()) << tile->content().title.toStdString();
        EXPECT_EQ(tile->content().pads->size(), 16u);
    }
    EXPECT_EQ(*chooser.tiles()[0]->content().pads, kit().getFingerDrummingPads(0));
}

// The settings entry of the bar is a round button of the kit's own look, level with the title and with its
// right edge on the cards' right edge.
TEST_F(KitChooserTest, TheSettingsButtonIsARoundButtonAlignedWithTheTitleAndTheCards)
{
    DrumKitGridScreen& chooser = build();
    const TambrixButton* settings = chooser.settingsButton();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->buttonStyle(), TambrixButtonStyle::secondary);
    // The button and the tile each have their own origin, so both rectangles are moved into the
    // chooser's coordinates before they are compared.
    const QRect body = settings->bodyRect().translated(settings->mapTo(&chooser, QPoint(0, 0)));
    EXPECT_GE(body.height(), settings->sizeHeight());
    const DrumKitGridItem* rightTile = chooser.tiles().at(1);
    const QRectF card = rightTile->cardRect().translated(rightTile->mapTo(&chooser, QPoint(0, 0)));
    // QRect::right() is left + width - 1, while QRectF::right() is left + width. A body at 300
    // that is 59 wide gives 358, and adding 1 makes it comparable with a card that ends at 359.
    EXPECT_NEAR(body.right() + 1, card.right(), 1) << "the right edges line up";
    const QLabel* title = chooser.titleLabel();
    const QRect titleBox(title->mapTo(&chooser, QPoint(0, 0)), title->size());
    EXPECT_NEAR(body.center().y(), titleBox.center().y(), 2) << "level with the title";
    keepScreenshot(window.grab(QRect(0, 0, 375, 120)).toImage(), "kit-chooser-bar");
}

class ElectronicKitChooserTest : public KitChooserTest
{
protected:
    void SetUp() override
    {
        // The base comes first, because it installs the providers that the electronic kit's model
        // is added to.
        KitChooserTest::SetUp();
        listElectronicKit();
    }
};

TEST_F(ElectronicKitChooserTest, OnlyStandardAndJazzAreListedAndTheSecondTileLoadsJazz)
{
    DrumKitGridScreen& chooser = build();
    EXPECT_EQ(titles(), (std::vector<QString> { "Standard Kit", "Jazz Kit" }));
    EXPECT_EQ(chooser.countLabel()->text(), "2 drum kits");
    const auto tiles = chooser.tiles();
    QTest::mouseClick(tiles[1], Qt::LeftButton, {}, tiles[1]->rect().center());
    EXPECT_EQ(kit().selectedIndex(), 4);
    finishLoad();
    EXPECT_EQ(kit().selectedDrumKit()->name, "Jazz");
    EXPECT_EQ(selectedTile(), 1);
}

using FreePlayKitTest = KitFixture;

TEST_F(FreePlayKitTest, ThePaneShowsTheSelectedKitAndPassesTheListedInputsToTheNotes)
{
    listElectronicKit();
    FreePlayScreen::Options options;
    options.clock = &clock;
    options.scheduler = &scheduler;
    auto* pane = new FreePlayScreen(*scope, options, &window);
    // Where the main layout puts it in the narrowest window.
    window.resize(831, 751);
    // 376 + 455 = 831, so the pane ends exactly at the window's right edge.
    pane->setGeometry(376, 0, 455, 751);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(pane->title()->text(), "Standard Kit");
    ASSERT_NE(pane->kitView()->findChild<DrumKitWidget*>(), nullptr);
    EXPECT_FALSE(pane->kitView()->findChild<DrumKitWidget*>()->itemStates().empty());
    EXPECT_DOUBLE_EQ(pane->kitView()->findChild<DrumKitWidget*>()->stripOffset(), 0);
    keepScreenshot(pane->grab().toImage(), "free-play-pane-kit");
    // back() on an empty vector is undefined, so the list is asserted to have an entry first.
    ASSERT_FALSE(notes->listed.empty());
    EXPECT_EQ(notes->listed.back(), QStringList { Providers::of<SensorsModel>().items()[0].id });
}
