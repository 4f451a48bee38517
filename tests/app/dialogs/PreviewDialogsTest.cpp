/*
 * Plays samples from preview cards against a fake engine and checks which engine calls result, in
 * what order and when. SetUp starts a real interop bridge on the fake engine and host, waits until
 * its sender is initialized and marks the calls made so far, so tests see later ones only. A card
 * gets its bytes from a loader, passes them to the engine and starts the song one second later on
 * the manual clock. Closing the card in between must cancel the start.
 */
#include "AppLocalizations.h"
#include "FakeEngine.h"
#include "FakeHostDownloads.h"
#include "PortRegistry.h"
#include "models/provider/SampleModel.h"
#include "services/TambrixInterop.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "widgets/TambrixToastWidget.h"
#include "widgets/dialogs/DrumKitExplanationDialog.h"
#include "widgets/dialogs/PreviewCard.h"
#include "widgets/dialogs/SamplePlayerRow.h"
#include "widgets/dialogs/TooltipPlayerDialog.h"
#include "widgets/elements/ImageButton.h"

#include "DialogsFixture.h"
#include "AppTestSupport.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Serves as the bridge's instrument list: an empty JSON array, available without waiting.
QCoro::Task<QString> noSounds() { co_return QStringLiteral("[]"); }

class PreviewDialogsTest : public DialogsFixture
{
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        fake_engine::reset();
        settings = std::make_unique<SettingsStore>(folder.filePath("settings.json"));
        // The environment holds plain pointers to the settings and the host, so both members have
        // to outlive the bridge.
        TambrixInterop::Environment environment;
        environment.nativeApi = tambrix::PortRegistry::api();
        environment.messenger = &host.applicationSide();
        environment.settings = settings.get();
        environment.instrumentList = &noSounds;
        bridge = std::make_unique<TambrixInterop>(std::move(environment));
        // Startup needs the real event loop, not the manual clock: the engine's message is posted,
        // and the loop runs until the sender has taken it in.
        ASSERT_TRUE(fake_engine::postSetupComplete());
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return bridge->sender().initialized(); }));
        // Skips the calls made during startup, so that newCalls begins with what the test causes.
        seen = fake_engine::calls().size();
    }
    void TearDown() override
    {
        // The base goes first because it deletes the cards, which were given the bridge's sender;
        // the bridge may go only after them.
        DialogsFixture::TearDown();
        bridge.reset();
        fake_engine::reset();
    }
    // The engine calls made since the last look, by name.
    std::vector<std::string> newCalls()
    {
        std::vector<std::string> names;
        const auto& all = fake_engine::calls();
        for (size_t i = seen; i < all.size(); ++i)
            names.push_back(all[i].name);
        // Moves the mark, so each call is reported once. Calling this and ignoring the result
        // discards everything up to now.
        seen = all.size();
        return names;
    }
    PreviewCard* showCard(PreviewCard* card)
    {
        DismissibleDialogRoute::show(page, card);
        advance(DismissibleDialogRoute::fadeMs);
        return card;
    }
    void tapPlay(PreviewCard* card)
    {
        QTest::mouseClick(card->player()->playButton(), Qt::LeftButton);
        QApplication::processEvents();
    }
    // The loader returns the given number of bytes without suspending, so the size alone decides
    // whether the card plays or refuses.
    PreviewCard* cardWith(qsizetype bytes)
    {
        return new PreviewCard({ "Snare", "text" }, model, bridge->sender(),
            [bytes]() -> QCoro::Task<std::optional<QByteArray>> { co_return QByteArray(bytes, 'x'); });
    }
    int toasts() const { return int(root->findChildren<TambrixToastWidget*>().size()); }

    QTemporaryDir folder;
    std::unique_ptr<SettingsStore> settings;
    FakeHostDownloads host;
    std::unique_ptr<TambrixInterop> bridge;
    SampleModel model;
    size_t seen = 0;
};

TEST_F(PreviewDialogsTest, ASampleOf1000BytesIsRefusedAnd1001Played)
{
    PreviewCard* refused = showCard(cardWith(1000));
    tapPlay(refused);
    // The limit is exclusive: 1000 bytes reach no engine call and bring up a toast, while 1001
    // below are sent.
    EXPECT_TRUE(newCalls().empty());
    EXPECT_FALSE(model.loadingIndex().has_value()) << "cleared, so a tap tries again";
    EXPECT_EQ(toasts(), 1);
    root->pop();
    advance(DismissibleDialogRoute::fadeMs);

    PreviewCard* played = showCard(cardWith(1001));
    tapPlay(played);
    tapPlay(played); // still loading: nothing more
    EXPECT_EQ(newCalls(), (std::vector<std::string> { "sendMusicFiles", "setVolume" }));
    // The start is due 1000 ms after the tap, so 999 ms must show nothing and the next one the
    // call.
    advance(999);
    EXPECT_TRUE(newCalls().empty());
    advance(1);
    EXPECT_EQ(newCalls(), std::vector<std::string> { "playSong" });
    EXPECT_EQ(model.playingIndex(), 0);
    EXPECT_TRUE(played->player()->showsPause());
    // The last entry is now playSong, so the volume call is the one before it.
    const auto& setVolume = fake_engine::calls()[fake_engine::calls().size() - 2];
    EXPECT_EQ(setVolume.name, "setVolume");

    tapPlay(played); // the pause image stops it
    EXPECT_EQ(newCalls(), std::vector<std::string> { "stopSong" });
    EXPECT_FALSE(played->player()->showsPause());
    EXPECT_EQ(model.duration(), 0);
}

TEST_F(PreviewDialogsTest, ACardClosedInTheSecondNeverPlaysAndTheNextCardWorksAtOnce)
{
    PreviewCard* first = showCard(cardWith(5000));
    tapPlay(first);
    // Discards the sending and volume calls, so the check below covers only what follows the
    // closing.
    newCalls();
    advance(500);
    root->pop();
    advance(DismissibleDialogRoute::fadeMs);
    // With the 500 ms before closing, this goes well past the second at which the song would have
    // started.
    advance(1000);
    EXPECT_TRUE(newCalls().empty()) << "never played";
    EXPECT_FALSE(model.loadingIndex().has_value());

    PreviewCard* next = showCard(cardWith(5000));
    tapPlay(next);
    advance(1000);
    // Looked at once, after the whole second, so the list shows all three calls in their order.
    EXPECT_EQ(newCalls(), (std::vector<std::string> { "sendMusicFiles", "setVolume", "playSong" }));
    root->pop(); // closing a playing card stops the sample
    advance(DismissibleDialogRoute::fadeMs);
    EXPECT_EQ(newCalls(), std::vector<std::string> { "stopSong" });
}

TEST_F(PreviewDialogsTest, TooltipWithoutASampleShowsTheToastAndItsTextPlainly)
{
    host.answerNothing = true;
    PreviewCard* card = TooltipPlayerDialog::create({ .id = 7, .text = "<b>Ghost note</b>", .sampleFile = "x.mp3" }, model, bridge->sender());
    showCard(card);
    EXPECT_EQ(card->findChild<QLabel*>("tutorialTitle")->text(), "<b>Ghost note</b>");
    EXPECT_EQ(card->findChild<QLabel*>("tutorialTitle")->textFormat(), Qt::PlainText);
    tapPlay(card);
    // The outcome of the download arrives through the event loop and not within the click, so the
    // test waits for the toast.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return toasts() == 1; }));
    EXPECT_EQ(host.downloads, 1);
    EXPECT_FALSE(model.loadingIndex().has_value());
    EXPECT_TRUE(newCalls().empty());
}

TEST_F(PreviewDialogsTest, DrumExplanationPlaysOurOwnSampleAndShowsTheRemainingTime)
{
    const QByteArray kick = *SamplePreview::readAsset("assets/samples/kick.mp3");
    // A sample of 1000 bytes or fewer would be refused by the card, so the bundled one must be
    // larger.
    EXPECT_GT(kick.size(), 1000);
    // An MP3 file starts either with an ID3 tag or directly with a frame, whose first byte is
    // 0xFF.
    EXPECT_TRUE(kick.startsWith("ID3") || static_cast<unsigned char>(kick[0]) == 0xFF) << "an MP3 stream";
    for (auto item : DrumKitExplanationItemContent::all)
        EXPECT_TRUE(SamplePreview::readAsset(DrumKitExplanationItemContent::sampleAsset(item)).has_value());

    DrumKitExplanationDialog::show(page, DrumKitExplanationItemType::snare, model, bridge->sender());
    advance(DismissibleDialogRoute::fadeMs);
    auto* card = qobject_cast<PreviewCard*>(root->current()->page());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->width(), 375);
    // The window is 800 high and QRect's bottom is the last row inside it, so 799 means the card
    // stands on the lower edge.
    EXPECT_EQ(card->geometry().bottom(), 799);
    EXPECT_EQ(card->player()->remainingText(), "-00:00") << "no duration yet";
    tapPlay(card);
    advance(1000);
    EXPECT_EQ(newCalls(), (std::vector<std::string> { "sendMusicFiles", "setVolume", "playSong" }));
    model.timeUpdated(1.2, 65.9);
    // 65.9 - 1.2 leaves 64.7 seconds, shown as 1:04; the fraction is cut, as rounding would give
    // 1:05.
    EXPECT_EQ(card->player()->remainingText(), "-01:04");
    EXPECT_NEAR(card->player()->progress(), 1.2 / 65.9, 1e-9);
    saveArtefact(root->grab().toImage(), "drum-explanation.png");
}

} // namespace
