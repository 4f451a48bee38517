/*
 * Checks what a start writes about versions: the update flag, the running version, and the number
 * by which two versions are compared. Each table row is one start: its optional values are stored,
 * run is called once, and the results are read back from the file through a second store. The
 * running version is stored in every row, even when it is older than the one before.
 */
#include "StartupFixture.h"

#include "startup/VersionBookkeeping.h"

#include <optional>

namespace {

struct VersionCase
{
    const char* name;
    std::optional<bool> triedOnboarding;
    std::optional<QString> storedVersion;
    QString runningVersion;
    std::optional<bool> expectedFlag; // none: "show_app_update" untouched
};

class VersionBookkeepingTest : public StartupFixture, public ::testing::WithParamInterface<VersionCase>
{
};

} // namespace

TEST_P(VersionBookkeepingTest, RaisesTheUpdateFlagOnlyForANewerVersionAfterOnboarding)
{
    const VersionCase& c = GetParam();
    // A value of none leaves its key absent, which is a different case from a stored false.
    if (c.triedOnboarding)
        settings->setBool(VersionBookkeeping::triedOnboardingKey, *c.triedOnboarding);
    if (c.storedVersion)
        settings->setString(VersionBookkeeping::versionKey, *c.storedVersion);

    VersionBookkeeping::run(*settings, c.runningVersion);

    EXPECT_EQ(storedSettings()->getBool(VersionBookkeeping::showAppUpdateKey), c.expectedFlag);
    EXPECT_EQ(storedSettings()->getString(VersionBookkeeping::versionKey), c.runningVersion);
}

// The flag needs finished onboarding and a higher number than the stored one. A missing or
// unreadable stored version also raises it, as "garbage" counts as 0 and 1.4.2 as 104002.
INSTANTIATE_TEST_SUITE_P(Starts, VersionBookkeepingTest,
    ::testing::Values(VersionCase { "FirstStart", std::nullopt, std::nullopt, "1.4.2", std::nullopt },
        VersionCase { "FirstStartWithOlderVersionStored", std::nullopt, QString("1.0.0"), "1.4.2", std::nullopt },
        VersionCase { "OnboardingNotFinished", false, QString("1.0.0"), "1.4.2", std::nullopt },
        VersionCase { "NoStoredVersion", true, std::nullopt, "1.4.2", true },
        VersionCase { "SameVersion", true, QString("1.4.2"), "1.4.2", std::nullopt },
        VersionCase { "NewerMinor", true, QString("1.4.2"), "1.5.0", true },
        VersionCase { "TwoPartStoredVersion", true, QString("1.4"), "1.4.0", std::nullopt },
        VersionCase { "TwoPartStoredVersionOlder", true, QString("1.4"), "1.4.1", true },
        VersionCase { "SameNumberAcrossMajor", true, QString("1.100.0"), "2.0.0", std::nullopt },
        VersionCase { "OlderRunningVersion", true, QString("1.5.0"), "1.4.2", std::nullopt },
        VersionCase { "UnparsableStoredVersion", true, QString("garbage"), "1.4.2", true }),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST(VersionNumberTest, CountsMajorMinorAndPatch)
{
    // The number is major * 100000 + minor * 1000 + patch, so 1.4.2 gives 100000 + 4000 + 2 =
    // 104002. A minor of 100 carries into the major: 1.100.0 equals 2.0.0, which is why the start
    // between those two raises no flag. A fourth numeric part is ignored, but a non-numeric one
    // makes the whole text count as 0.
    const std::pair<QString, qint64> cases[] = {
        { "1.4.2", 104002 },
        { "1.4", 104000 },
        { "1.100.0", 200000 },
        { "2.0.0", 200000 },
        { "1.4.2.7", 104002 },
        { "0.0.0", 0 },
        // Anything that is not a version text counts as 0.
        { "", 0 },
        { "7", 0 },
        { "1.x.2", 0 },
        { "1.4.2.beta", 0 },
        { "1..2", 0 },
        { " 1.4.2", 0 },
        { "99999999999999999999.1.1", 0 },
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(VersionBookkeeping::getExtendedVersionNumber(text), number) << text.toStdString();
}
