/*
 * Walks through the drum kit tour: the first page with its markers, the page for a single drum and
 * the sample player on it. The pages reach their neighbours through DrumKitTourHooks, and SetUp
 * fills those with fakes that write a line to `calls`, so tests compare the order of calls instead
 * of real effects. `current` and `order` play the guided test: each nextAssignment moves the front
 * of `order` into `current`, and an empty `current` after the last drum ends the tour. Time moves
 * only through advance, which lets the tests stop within a fade or just before a sample starts.
 */
#include "CoursesWidgetFixture.h"
#include "LayoutCheck.h"
#include "models/provider/SampleModel.h"
#include "screens/courses/CourseHooks.h"
#include "screens/tour/DrumKitExplanationScreen.h"
#include "screens/tour/DrumKitTourHooks.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/PageScaffold.h"
#include "widgets/TambrixToastWidget.h"
#include "widgets/drum_kit/DrumKitWidget.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/tour/DrumKitExplanationItemWidget.h"
#include "widgets/tour/DrumKitSamplePlayer.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QVBoxLayout>

using tambrix::test::LayoutPage;

namespace {

// A kit row as the built-in kits hold it: its type is the row it sits in, its name tells the drum.
DrumKitItem kitItem(const char* name, const char* row, int note)
{
    DrumKitItem item;
    item.name = name;
    item.type = row;
    item.midiNote = note;
    return item;
}

QStringList texts(const QWidget* root)
{
    QStringList list;
    for (const StyledText* text : root->findChildren<StyledText*>())
        list << text->text();
    return list;
}

} // namespace

// The tour with every neighbour a recording fake: the guided test steps snare → kick → done.
class DrumKitTourTest : public CoursesWidgetFixture
{
protected:
    void SetUp() override
    {
        CoursesWidgetFixture::SetUp();
        window.resize(800, 900);
        // Both sets of hooks are process-wide, so whatever an earlier test left there is dropped
        // before the fakes go in.
        CourseHooks::reset();
        DrumKitTourHooks::reset();
        DrumKitTourHooks& hooks = DrumKitTourHooks::shared();
        hooks.setupDrumKits = [this]() -> QCoro::Task<> {
            calls << "setup";
            co_return;
        };
        hooks.currentDrum = [this] { return current; };
        hooks.nextAssignment = [this]() -> QCoro::Task<> {
            calls << "next";
            // Copied out before the erase below removes it. With the default order the calls give
            // snare, kick and then nothing, and nothing means that the guided test is over.
            current = order.empty() ? std::nullopt : std::optional<DrumKitItem>(order.front());
            if (!order.empty())
                order.erase(order.begin());
            co_return;
        };
        hooks.resetAssignments = [this] { calls << "reset"; };
        hooks.setPadAssignmentMode = [this](bool on) { calls << QString("assignment mode %1").arg(on); };
        hooks.setTargetNote = [this](int note) { calls << QString("target %1").arg(note); };
        // Two entries belong to the hi-hat, so one step can light up more than one item. The floor
        // tom sits in the same row as the snare, so the row alone can't tell which drum is meant.
        hooks.kitItems = [] {
            return std::vector<DrumKitItem> { kitItem("Snare", "HandRow1", 38), kitItem("Kick", "Foot", 36),
                kitItem("HiHat", "HandRow1", 42), kitItem("HiHat Open", "HandRow1", 46), kitItem("Hi Tom", "HandRow2", 48),
                kitItem("Low Floor Tom", "HandRow1", 43) };
        };
        hooks.showExplanationDialog = [this](QWidget*, DrumKitExplanationItemType item) -> QCoro::Task<> {
            calls << QString("dialog %1").arg(int(item));
            co_return;
        };
        // Acts as a hit test passed at once. It goes through the shared hooks and not straight to
        // `order`, so a test that replaces nextAssignment changes this path as well.
        hooks.openHitTest = [this](QWidget*) -> QCoro::Task<> {
            calls << "hit test";
            co_await DrumKitTourHooks::shared().nextAssignment();
        };
        hooks.exploreCourses = [](QWidget* parent) -> QWidget* {
            auto* page = new QWidget(parent);
            page->setObjectName("ExploreCoursesScreen");
            return page;
        };
        // Logs whether there is a first track, the size of the second and the looping flag: "send
        // 0 4000 1" means no first track, 4000 bytes, looping.
        hooks.sendMusicFiles = [this](std::optional<QByteArray> first, QByteArray second, bool looping) {
            calls << QString("send %1 %2 %3").arg(first.has_value()).arg(second.size()).arg(looping);
        };
        hooks.setVolume = [this](int channel, double gain) { calls << QString("volume %1 %2").arg(channel).arg(gain); };
        hooks.playSong = [this] { calls << "play"; };
        hooks.stopSong = [this] { calls << "stop"; };
        // The return type has to be spelled out: without it the lambda would return a copy, and
        // the tests would not see in `sample` what the player did.
        hooks.sampleModel = [this]() -> SampleModel& { return sample; };
        // Reads assetBytes at the time of the call, so a test can still change the size after
        // SetUp.
        hooks.readAsset = [this](const QString& path) {
            calls << "read " + path;
            return QByteArray(assetBytes, 'x');
        };
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        root = new Navigator(&window);
        layout->addWidget(root);
        // A page below the tour, so that closing the first tour page leaves something to return
        // to.
        root->push(new PageRoute(new QWidget));
        window.show();
        advance(0);
    }
    void TearDown() override
    {
        // The pages go while the fakes are still installed, because leaving a page calls hooks
        // such as resetAssignments and stopSong.
        delete root;
        advance(0);
        CourseHooks::reset();
        DrumKitTourHooks::reset();
        CoursesWidgetFixture::TearDown();
    }
    static DrumKitTourHooks& hooks() { return DrumKitTourHooks::shared(); }

    // The 400 ms let the page change finish, so the tests start from a page at rest.
    DrumKitExplanationScreen* open(bool fromCourse)
    {
        auto* screen = new DrumKitExplanationScreen(fromCourse, root);
        root->push(new PageRoute(screen));
        advance(400);
        return screen;
    }
    QWidget* top() const { return root->current()->page(); }
    static PageScaffold* scaffold(QWidget* page) { return page->findChild<PageScaffold*>(); }
    static TambrixButton* button(QWidget* page, const char* name) { return page->findChild<TambrixButton*>(name); }

    Navigator* root = nullptr;
    SampleModel sample;
    QStringList calls;
    std::optional<DrumKitItem> current;
    std::vector<DrumKitItem> order { kitItem("Snare", "HandRow1", 38), kitItem("Kick", "Foot", 36) };
    int assetBytes = 4000;
};

TEST_F(DrumKitTourTest, FromACourseTextTheTourEndsWithDone)
{
    DrumKitExplanationScreen* screen = open(true);
    EXPECT_EQ(scaffold(screen)->trailingItem(), nullptr) << "no Skip";
    EXPECT_EQ(button(screen, "tourBottomButton")->text(), "Done");
    ASSERT_EQ(screen->markers().size(), 8u);
    for (DrumKitExplanationItemWidget* marker : screen->markers())
        EXPECT_EQ(marker->colour(), DrumKitExplanationItemContent::colour(marker->item()));
    saveArtefact(window.grab().toImage(), "tour-course.png");

    screen->markers()[5]->setFocus();
    // No press is sent: a release inside the marker is enough to open its dialog.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(screen->markers()[5], &release);
    EXPECT_TRUE(calls.contains(QString("dialog %1").arg(int(DrumKitExplanationItemType::snare))));

    button(screen, "tourBottomButton")->click();
    advance(400);
    // Only the address is compared, as the closed page may already be deleted.
    EXPECT_NE(top(), screen);
    EXPECT_TRUE(calls.contains("reset")) << "closing the first page resets the guided test";
}

TEST_F(DrumKitTourTest, FromTheOnboardingItLeadsThroughEveryDrumIntoExploreCourses)
{
    DrumKitExplanationScreen* screen = open(false);
    ASSERT_NE(scaffold(screen)->trailingItem(), nullptr);
    EXPECT_EQ(scaffold(screen)->trailingItem()->text(), "Skip");
    EXPECT_EQ(button(screen, "tourBottomButton")->text(), "Continue");
    EXPECT_EQ(screen->markers()[0]->colour(), QColor(0xFFFF7F00)) << "orange markers";

    button(screen, "tourBottomButton")->click();
    // Kept short on purpose. The markers are still visible after these 50 ms, are told to hide by
    // 350 ms and have faded out by 650 ms, and the checks below follow those three moments.
    advance(50);
    // The order matters: the kits are set up and assignment mode is on before the first drum is
    // asked for, and the target note follows from that drum (38 for the snare).
    EXPECT_EQ(calls, (QStringList { "setup", "assignment mode 1", "next", "target 38" }));
    auto* item = qobject_cast<DrumKitItemExplanationScreen*>(top());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->shownItem(), DrumKitExplanationItemType::snare);
    EXPECT_TRUE(texts(item).contains("This is your Snare Drum"));
    EXPECT_EQ(button(item, "letsPlayButton")->text(), "Let's play the Snare Drum");
    EXPECT_EQ(item->highlightedItems(), QStringList { "Snare" });
    EXPECT_EQ(item->markers().size(), 7u) << "no marker for the kick";
    EXPECT_FALSE(item->markersHidden());
    advance(300);
    EXPECT_TRUE(item->markersHidden());
    advance(300);
    EXPECT_EQ(item->markers()[0]->opacity(), 0) << "faded out";
    saveArtefact(window.grab().toImage(), "tour-item.png");

    // The comparison below is an exact list, so the calls of the first step have to go.
    calls.clear();
    button(item, "letsPlayButton")->click();
    advance(50);
    EXPECT_EQ(calls, (QStringList { "hit test", "next" }));
    EXPECT_EQ(top(), item) << "the next drum on the same page";
    EXPECT_EQ(item->shownItem(), DrumKitExplanationItemType::kick);
    EXPECT_TRUE(texts(item).contains("This is your Kick Drum"));

    // `order` is empty by now, so this hit test leaves no current drum and the page leads on to
    // the courses instead of a third drum.
    button(item, "letsPlayButton")->click();
    advance(400);
    EXPECT_EQ(top()->objectName(), "ExploreCoursesScreen") << "the test is over";
}

TEST_F(DrumKitTourTest, TheItemPageNamesShowsAndPlaysTheDrumOfTheStep)
{
    struct Row
    {
        DrumKitItem drum;
        DrumKitExplanationItemType item;
        const char* headline;
        const char* sample;
        QStringList highlighted;
    };
    // Each row ties a kit item to its marker, headline, sound file and highlighted items. Names
    // differ between the two sides ("Low Floor Tom" is shown as "Floor Tom"), and the closed
    // hi-hat lights up the open one too.
    const Row rows[] = {
        { kitItem("Kick", "Foot", 36), DrumKitExplanationItemType::kick, "This is your Kick Drum", "assets/samples/kick.mp3",
            { "Kick" } },
        { kitItem("HiHat", "HandRow1", 42), DrumKitExplanationItemType::hiHat, "This is your Hi-Hat",
            "assets/samples/hi-hat.mp3", { "HiHat", "HiHat Open" } },
        { kitItem("Hi Tom", "HandRow2", 48), DrumKitExplanationItemType::highTom, "This is your High Tom",
            "assets/samples/high-tom.mp3", { "Hi Tom" } },
        { kitItem("Low Floor Tom", "HandRow1", 43), DrumKitExplanationItemType::floorTom, "This is your Floor Tom",
            "assets/samples/floor-tom.mp3", { "Low Floor Tom" } },
    };
    for (const Row& row : rows)
    {
        // Set before the page is built, as this drum is the page's only hint at its step; the
        // first tour page is left out here.
        current = row.drum;
        auto* page = new DrumKitItemExplanationScreen(root);
        root->push(new PageRoute(page));
        advance(400);
        EXPECT_EQ(page->shownItem(), row.item) << row.headline;
        EXPECT_TRUE(texts(page).contains(row.headline)) << row.headline;
        EXPECT_TRUE(texts(page).contains(DrumKitExplanationItemContent::description(row.item, LocalizationHelperStateless::localizations(page))))
            << row.headline;
        EXPECT_EQ(page->highlightedItems(), row.highlighted);
        // The real on-screen kit, with the drum of the step emphasised.
        auto* kit = page->findChild<DrumKitWidget*>();
        ASSERT_TRUE(kit);
        EXPECT_EQ(kit->inputs().tagPrefix, QStringLiteral("explanation"));
        ASSERT_EQ(kit->inputs().emphasisedItems.size(), static_cast<std::size_t>(row.highlighted.size()));
        EXPECT_EQ(kit->inputs().emphasisedItems.front().name, row.highlighted.front());
        calls.clear();
        page->findChild<DrumKitSamplePlayer*>()->press();
        ASSERT_FALSE(calls.isEmpty());
        EXPECT_EQ(calls.front(), QStringLiteral("read ") + row.sample);
        // Lets the loading second run out, so that the page is left with its song playing. The
        // rows share one SampleModel, and leaving the page is what brings it back to rest for the
        // next press.
        advance(1000);
        root->pop();
        advance(400);
    }
}

TEST_F(DrumKitTourTest, MissingCurrentDrumStartsAtTheSnareNote)
{
    // Leaves `current` empty from the very first step, where the tour has to fall back on the
    // snare instead of ending as it does after the last drum.
    hooks().nextAssignment = [this]() -> QCoro::Task<> {
        calls << "next";
        co_return;
    };
    DrumKitExplanationScreen* screen = open(false);
    button(screen, "tourBottomButton")->click();
    advance(50);
    EXPECT_TRUE(calls.contains("target 38"));
    auto* item = qobject_cast<DrumKitItemExplanationScreen*>(top());
    ASSERT_TRUE(item);
    EXPECT_EQ(item->shownItem(), DrumKitExplanationItemType::snare) << "the first kit item named Snare";
}

TEST_F(DrumKitTourTest, SamplePlayerGoesThroughTheEngine)
{
    current = kitItem("HiHat", "HandRow1", 42);
    auto* item = new DrumKitItemExplanationScreen(root);
    root->push(new PageRoute(item));
    advance(400);
    EXPECT_EQ(item->highlightedItems(), (QStringList { "HiHat", "HiHat Open" }));
    auto* player = item->findChild<DrumKitSamplePlayer*>();
    ASSERT_TRUE(player);

    calls.clear();
    player->press();
    // The file goes out as the second track without a first one, and channel 2 is turned down to 0
    // before anything plays.
    EXPECT_EQ(calls, (QStringList { "read assets/samples/hi-hat.mp3", "send 0 4000 1", "volume 2 0" }));
    EXPECT_EQ(sample.loadingIndex(), 0);
    // The song is due 1000 ms after the first press: 500 + 499 = 999 ms is still silent and one
    // more starts it. The press at 500 ms must not restart the wait either, or the song would come
    // at 1500 ms.
    advance(500);
    player->press();
    EXPECT_EQ(calls.size(), 3) << "a second press while loading does nothing";
    advance(499);
    EXPECT_FALSE(calls.contains("play"));
    advance(1);
    EXPECT_EQ(calls.last(), "play") << "1 s after the sample went out";
    EXPECT_EQ(sample.playingIndex(), 0);

    // The same button stops a song that plays, at once and without any waiting time.
    player->press();
    EXPECT_EQ(calls.last(), "stop");
    EXPECT_FALSE(sample.playingIndex());

    player->press();
    // Waits the full second, so the page is left while the song plays and not while it loads.
    advance(1000);
    calls.clear();
    root->pop();
    advance(400);
    EXPECT_EQ(calls, QStringList { "stop" }) << "leaving the page stops the song";
    EXPECT_FALSE(sample.playingIndex());
}

TEST_F(DrumKitTourTest, ShortSampleShowsTheToast)
{
    // 1000 bytes count as too short, while the 4000 of the other tests are accepted.
    assetBytes = 1000;
    current = kitItem("Snare", "HandRow1", 38);
    auto* item = new DrumKitItemExplanationScreen(root);
    root->push(new PageRoute(item));
    advance(400);
    calls.clear();
    item->findChild<DrumKitSamplePlayer*>()->press();
    // Nothing follows the read: no file is sent and no volume set, so the engine never hears of
    // the short sample.
    EXPECT_EQ(calls, QStringList { "read assets/samples/snare.mp3" });
    EXPECT_FALSE(sample.loadingIndex());
    EXPECT_EQ(root->findChildren<TambrixToastWidget*>().size(), 1);
    // Passes the moment at which an accepted sample would start, to show that no start was left
    // pending.
    advance(1000);
    EXPECT_FALSE(calls.contains("play"));
}

// The tour's two pages at both window sizes and in three languages: nothing cut, overlapping or scrolling
// sideways, and no marker's name over another marker or name.
TEST_F(DrumKitTourTest, BothPagesFitAndNoMarkerNameCoversAnother)
{
    current = kitItem("Snare", "HandRow1", 38);
    const auto settle = [this] { advance(400); };
    // Plain pointers into the page built last. checkLayouts builds the pages anew, so remember
    // empties the list before filling it and no marker of an earlier page is touched.
    std::vector<DrumKitExplanationItemWidget*> shown;
    const auto remember = [&shown](QWidget* page) {
        shown.clear();
        for (DrumKitExplanationItemWidget* marker : page->findChildren<DrumKitExplanationItemWidget*>())
            shown.push_back(marker);
    };
    const auto markersApart = [&shown](const std::string& page) {
        // Without markers the loops below would pass without checking anything.
        ASSERT_FALSE(shown.empty());
        for (const DrumKitExplanationItemWidget* a : shown)
        {
            // toAlignedRect rounds outwards, so a name that sticks out by a fraction of a pixel
            // already fails.
            EXPECT_TRUE(a->parentWidget()->rect().contains(a->labelRect().toAlignedRect())) << page << ": a name leaves the kit area";
            // Goes through every pair in both directions, because a's name over b's marker is a
            // different question from b's name over a's marker.
            for (const DrumKitExplanationItemWidget* b : shown)
                if (a != b)
                {
                    EXPECT_FALSE(a->labelShape().intersects(b->labelShape()))
                        << page << ": names of markers " << int(a->item()) << " and " << int(b->item()) << " overlap";
                    EXPECT_FALSE(a->labelShape().intersects(b->markerRect()))
                        << page << ": the name of marker " << int(a->item()) << " covers marker " << int(b->item());
                }
        }
    };
    // The lambdas run inside checkLayouts, after this one has returned, so its parameters are
    // captured by value; the references go to locals of the test, which are still alive then.
    const auto firstPage = [&](const char* name, bool fromCourse) {
        return LayoutPage { name,
            [&, fromCourse](QWidget* host) -> QWidget* {
                auto* page = new DrumKitExplanationScreen(fromCourse, host);
                remember(page);
                return page;
            },
            [&, name] {
                settle();
                markersApart(name);
            } };
    };
    tambrix::test::checkLayouts({
        firstPage("tour-first-page", false),
        firstPage("tour-first-page-from-course", true),
        { "tour-item-page",
            [&](QWidget* host) -> QWidget* {
                auto* page = new DrumKitItemExplanationScreen(host);
                remember(page);
                // Checked while the page is being built and not after settling as on the first
                // page, since 400 ms later the markers here are already on their way out.
                markersApart("item page");
                return page;
            },
            settle },
    });
}
