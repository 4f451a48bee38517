/*
 * Checks the registry that hands out the program's shared models, first with small counting models
 * and then with the full set. A model is either given ready-made or registered with a factory that
 * runs at the first read, and later reads return the same instance. A registry built in a test
 * stays local until it is passed to Providers::install(), after which Providers::of() reads from
 * it.
 */
#include "ProbeModels.h"
#include "StartupFixture.h"

#include "models/provider/AppearanceModel.h"
#include "models/provider/CacheModel.h"
#include "models/provider/LanguageModel.h"
#include "models/provider/ProviderHelper.h"
#include "models/provider/UserModel.h"

class ProvidersTest : public StartupFixture
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        // The counters are static and keep their values between tests in one process, so each test
        // sets them back to 0.
        EagerProbeModel::built = 0;
        LazyProbeModel::built = 0;
    }
};

TEST_F(ProvidersTest, AFirstReadModelIsBuiltOnceAtItsFirstRead)
{
    Providers providers;
    providers.provide(std::make_unique<EagerProbeModel>());
    // The factory keeps a reference to the registry and reads its dependency only when it runs, so
    // the registry must still exist at that time.
    providers.provideLazily<LazyProbeModel>(
        [&providers] { return std::make_unique<LazyProbeModel>(providers.read<EagerProbeModel>()); });

    EXPECT_EQ(LazyProbeModel::built, 0);
    EXPECT_FALSE(providers.isBuilt<LazyProbeModel>());
    LazyProbeModel& first = providers.read<LazyProbeModel>();
    LazyProbeModel& second = providers.read<LazyProbeModel>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(LazyProbeModel::built, 1);
    EXPECT_EQ(EagerProbeModel::built, 1);
    EXPECT_EQ(&first.dependency, &providers.read<EagerProbeModel>()) << "a factory is handed the very instance";
    EXPECT_EQ(providers.names(), QStringList({ "EagerProbeModel", "LazyProbeModel" }));
}

TEST_F(ProvidersTest, ReadingAModelNoRowOffersOrAddingASecondRowIsRefused)
{
    Providers providers;
    EXPECT_THROW(providers.read<EagerProbeModel>(), std::logic_error);
    providers.provide(std::make_unique<EagerProbeModel>());
    // The type decides, not the object: a second instance of a type already registered is refused.
    EXPECT_THROW(providers.provide(std::make_unique<EagerProbeModel>()), std::logic_error);
    EXPECT_FALSE(Providers::isInstalled());
    EXPECT_THROW(Providers::shared(), std::logic_error);
}

TEST_F(ProvidersTest, CreateProvidersBuildsTheStartModelsAndLeavesTheOthersForTheirFirstRead)
{
    openDatabase();
    auto providers = QCoro::waitFor(ProviderHelper::createProviders(ProviderHelper::Options { settings.get() }));

    // The list names each row whether or not its model has been built, so adding, removing or
    // moving a row means changing it here too. The isBuilt() checks below tell the two kinds
    // apart.
    EXPECT_EQ(providers->names(),
        QStringList({ "UserModel", "DrumKitModel", "OnboardingModel", "VolumeModel", "FirmwareModel", "TabBarModel", "FollowModel", "AudioModel", "BluetoothDevicesModel", "BluetoothActivatedModel", "StitchingModel", "NotesModel", "AnimatedImageModel", "HoverModel", "PermissionModel",
            "SongLoadingModel", "CourseModel", "SampleModel", "PositionModel", "ElectronicDrumKitModel", "AssignmentModel",
            "SensorsModel", "NotificationModel", "ClassroomModel", "SkillTagFilterModel", "HomeworkModel", "LanguageModel", "CacheModel", "AppearanceModel", "MenuHandler" }))
        << "rows in the order of the registry";
    EXPECT_TRUE(providers->isBuilt<UserModel>());
    EXPECT_TRUE(providers->isBuilt<AppearanceModel>());
    EXPECT_FALSE(providers->isBuilt<LanguageModel>());
    EXPECT_FALSE(providers->isBuilt<CacheModel>());

    // The registry moves into the shared place, so the local pointer is empty from here on and the
    // models are reached through Providers.
    Providers::install(std::move(providers));
    LanguageModel& language = Providers::of<LanguageModel>();
    EXPECT_TRUE(Providers::shared().isBuilt<LanguageModel>());
    EXPECT_EQ(&language, &Providers::of<LanguageModel>());
}
