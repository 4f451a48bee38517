/*
 * Checks model lookup, percent texts, the order of logged analytics parameters and the drum item
 * table. Lookup goes through two global slots, the installed Providers and the application
 * navigator key, and finds a model only when both are set. The lookup tests fill these slots in
 * different orders, and their fixture empties them after each test so that none sees another's
 * models. The remaining tests use local objects and need no fixture.
 */
#include "AppTestSupport.h"
#include "models/enums/ColoredDrumKitItemType.h"
#include "models/provider/SharedModels.h"
#include "models/provider/SongLoadingTarget.h"
#include "models/provider/StitchingTarget.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/LocaleFormats.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// A concrete type of its own, so a test can look the same object up by interface and by class.
class ProgressRecordingSongLoading : public SongLoadingTarget
{
public:
    void updateDownloadProgress(double progress) override { reports.push_back(progress); }
    std::vector<double> reports;
};

class ListingStitching : public StitchingTarget
{
public:
    void addAudioFile(const QString& path) override { paths << path; }
    QStringList paths;
};

class SharedModelsTest : public ::testing::Test
{
protected:
    // A destructor's body runs before the members are destroyed, so the key is cleared while
    // `root` still exists.
    ~SharedModelsTest() override
    {
        // Removes the registry along with the models it owns, so the next test starts without one.
        Providers::install(nullptr);
        NavigatorKeys::applicationKey() = nullptr;
    }

    // Kept apart from the set-up so that a test can also look models up with a registry but no
    // root.
    void installRoot() { NavigatorKeys::applicationKey() = &root; }

    Navigator root;
};

} // namespace

TEST_F(SharedModelsTest, InterfaceRowIsFoundUnderTheInterfaceAndTheModel)
{
    auto providers = std::make_unique<Providers>();
    auto songLoading = std::make_unique<ProgressRecordingSongLoading>();
    // Taken before ownership moves to the registry, because the unique pointer is empty after
    // that.
    ProgressRecordingSongLoading* built = songLoading.get();
    providers->provideAs<SongLoadingTarget>(std::move(songLoading));
    Providers::install(std::move(providers));
    installRoot();

    EXPECT_EQ(SharedModels::find<SongLoadingTarget>(), built);
    // The row was registered under the interface, yet the concrete type must lead to the same
    // object.
    EXPECT_EQ(SharedModels::find<ProgressRecordingSongLoading>(), built);
    // A type without a row gives null, not an exception.
    EXPECT_EQ(SharedModels::find<StitchingTarget>(), nullptr);
}

TEST_F(SharedModelsTest, LazyInterfaceRowIsBuiltOnceAtItsFirstRead)
{
    int builds = 0;
    auto providers = std::make_unique<Providers>();
    // The std::function wrapper spells out the concrete type the factory returns, which a bare
    // lambda's own type would not give to template deduction.
    providers->provideLazilyAs<StitchingTarget>(std::function<std::unique_ptr<ListingStitching>()>([&builds] {
        ++builds;
        return std::make_unique<ListingStitching>();
    }));
    Providers::install(std::move(providers));
    installRoot();

    // Neither registering the row nor installing the registry may run the factory.
    EXPECT_EQ(builds, 0);
    StitchingTarget* first = SharedModels::find<StitchingTarget>();
    ASSERT_NE(first, nullptr);
    // The second read must return the first object; the count below shows that the factory did not
    // run again.
    EXPECT_EQ(SharedModels::find<StitchingTarget>(), first);
    EXPECT_EQ(builds, 1);
}

TEST_F(SharedModelsTest, NothingIsFoundBeforeTheRootOrTheRegistryExists)
{
    EXPECT_EQ(SharedModels::find<SongLoadingTarget>(), nullptr); // neither

    auto providers = std::make_unique<Providers>();
    providers->provideAs<SongLoadingTarget>(std::make_unique<ProgressRecordingSongLoading>());
    Providers::install(std::move(providers));
    EXPECT_EQ(SharedModels::find<SongLoadingTarget>(), nullptr); // registry, no root

    {
        // Lives only in this block while the registry stays installed, so the last check depends
        // on the navigator alone.
        Navigator shortLived;
        NavigatorKeys::applicationKey() = &shortLived;
        EXPECT_NE(SharedModels::find<SongLoadingTarget>(), nullptr);
    }
    // The test did not clear the key itself: once the navigator is destroyed, lookup has to give
    // null again.
    EXPECT_EQ(SharedModels::find<SongLoadingTarget>(), nullptr); // the root is gone again
}

TEST_F(SharedModelsTest, AFailingFactoryReadsAsNoneAndIsTriedAgain)
{
    bool fail = true;
    auto providers = std::make_unique<Providers>();
    // The flag is captured by reference, so clearing it later changes how this same factory
    // behaves.
    providers->provideLazilyAs<StitchingTarget>(std::function<std::unique_ptr<ListingStitching>()>([&fail] {
        if (fail)
            throw std::runtime_error("database not ready");
        return std::make_unique<ListingStitching>();
    }));
    Providers::install(std::move(providers));
    installRoot();

    // The factory's exception must not reach the caller of find.
    EXPECT_EQ(SharedModels::find<StitchingTarget>(), nullptr);
    fail = false;
    // The failure must not be remembered: the next read runs the factory again and gets a model.
    EXPECT_NE(SharedModels::find<StitchingTarget>(), nullptr);
}

TEST(ProvidersInterfaceRows, TwoRowsCannotOfferTheSameInterface)
{
    Providers providers;
    providers.provideAs<StitchingTarget>(std::make_unique<ListingStitching>());
    // The second row is refused even though it holds a different object, since a lookup by
    // interface could not choose between them.
    EXPECT_THROW(providers.provideAs<StitchingTarget>(std::make_unique<ListingStitching>()), std::logic_error);
    // The refused row must leave the registry as it was, with the first row only.
    EXPECT_EQ(providers.size(), 1u);
}

TEST(LocaleFormatsPercent, WholePercentInEachLanguagesPattern)
{
    struct Case
    {
        double fraction;
        const char* language;
        QString expected;
    };
    // German and Spanish expect a no-break space before the sign. It is written as an escape
    // because it looks like a normal space in source.
    const Case cases[] = {
        { 0.85, "en", QStringLiteral("85%") },
        { 0.8, "de", QStringLiteral("80\u00a0%") },
        { 0.8, "es", QStringLiteral("80\u00a0%") },
        { 0.8, "pt", QStringLiteral("80%") },
        { 0.8, "ja", QStringLiteral("80%") },
        { 1.0, "en", QStringLiteral("100%") },
        { 0.555, "en", QStringLiteral("56%") }, // whole percent, rounded
        { 0.0, "en", QStringLiteral("0%") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocaleFormats::percent(c.fraction, QLocale(c.language)), c.expected) << c.language << " " << c.fraction;
}

TEST(AnalyticsParametersOrder, TheLogKeepsTheSendersOrder)
{
    // Gives the log file a place of its own, so the first line read is the one this test wrote.
    tambrix::test::IsolatedHome home;
    const QString path = home.path() + "/events.jsonl";
    LocalAnalyticsSink sink(path);
    AnalyticsParameters parameters { { "name", "TD-17" }, { "is_korvanta", false } };
    // Starting from name and is_korvanta, count goes to the end, and the second name changes the
    // value in first place: name TD-27, is_korvanta false, count 3.
    parameters.add("count", 3).add("name", "TD-27"); // a repeated name keeps its place
    sink.logEvent("device_connected", parameters);
    // The file is read next, so the event has to be written out by now.
    sink.flush();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray line = file.readLine();
    // Only the start of the line is compared, because the time that follows differs from run to
    // run.
    EXPECT_TRUE(line.startsWith(R"({"event":"device_connected","parameters":{"name":"TD-27","is_korvanta":false,"count":3},"time":")"))
        << line.toStdString();
    EXPECT_EQ(parameters.names(), QStringList({ "name", "is_korvanta", "count" }));
    // A name that was not added gives an invalid QVariant.
    EXPECT_EQ(parameters.value("missing"), QVariant());
}

TEST(ColoredDrumKitItems, DeclarationOrderAndNotes)
{
    using T = ColoredDrumKitItemType;
    // Rows stand in the expected declaration order, each with its MIDI note, so moving an
    // enumerator or adding one in between fails the test.
    const std::pair<T, int> table[] = { { T::crash1, 49 }, { T::closedHiHat, 42 }, { T::openHiHat, 46 },
        { T::hiHatPedal, 44 }, { T::snare, 38 }, { T::kick, 36 }, { T::hiTom, 50 }, { T::lowTom, 45 },
        { T::lowFloorTom, 41 }, { T::hiFloorTom, 43 }, { T::ride, 51 }, { T::china, 52 }, { T::crash2, 57 } };
    for (size_t index = 0; index < std::size(table); ++index)
    {
        // The row number must equal the enumerator's value: snare is in row 4, so its value must
        // be 4 and its note 38.
        EXPECT_EQ(static_cast<size_t>(table[index].first), index);
        EXPECT_EQ(coloredDrumKitItemMidiNote(table[index].first), table[index].second) << index;
    }
}
