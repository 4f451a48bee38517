#include "ProviderHelper.h"

#include "AnimatedImageModel.h"
#include "AppearanceModel.h"
#include "AssignmentModel.h"
#include "AudioModel.h"
#include "AudioTarget.h"
#include "BluetoothActivatedModel.h"
#include "BluetoothDevicesModel.h"
#include "CacheModel.h"
#include "ClassroomModel.h"
#include "CourseModel.h"
#include "DeviceServices.h"
#include "DrumKitModel.h"
#include "ElectronicDrumKitModel.h"
#include "FirmwareModel.h"
#include "FollowModel.h"
#include "HomeworkModel.h"
#include "HoverModel.h"
#include "LanguageModel.h"
#include "MenuHandler.h"
#include "NotificationModel.h"
#include "NotesModel.h"
#include "OnboardingModel.h"
#include "PermissionModel.h"
#include "PositionModel.h"
#include "SampleModel.h"
#include "SensorsModel.h"
#include "SkillTagFilterModel.h"
#include "SongLoadingModel.h"
#include "StitchingModel.h"
#include "TabBarModel.h"
#include "UserModel.h"
#include "VolumeModel.h"
#include "utils/AppLocalization.h"
#include "utils/TambrixButtonHandler.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "widgets/TambrixToast.h"

#include "utils/Clock.h"

// The rows, in order. Rows marked "to come" belong to models that do not exist yet; each is registered in its
// place here by whoever builds the model:
//   1 UserModel               at start, awaited first
//   2 DrumKitModel            at start, awaited second (DrumKitModel::create)
//   3 OnboardingModel         at start, awaited third (OnboardingModel::create)
//   4 VolumeModel             at start
//   5 FirmwareModel           at start, also as FirmwareTarget
//   6 TabBarModel             at first read
//   7 FollowModel             at first read
//   8 AudioModel              at start
//   9 BluetoothDevicesModel   at first read
//  10 BluetoothActivatedModel at first read
//  11 StitchingModel          at first read
//  12 NotesModel              at first read, under NotesTarget
//  13 AnimatedImageModel      at first read
//  14 HoverModel              at first read
//  15 PermissionModel         at first read (nothing granted)
//  16 SongLoadingModel        at first read
//  17 CourseModel             at first read, also as CourseTarget
//  18 SampleModel             at first read
//  19 PositionModel           at first read
//  20 ElectronicDrumKitModel  at first read
//  21 AssignmentModel         at first read
//  22 SensorsModel            at first read, given row 8's AudioModel
//  23 NotificationModel       at first read
//  24 ClassroomModel          at first read
//  25 SkillTagFilterModel     at first read
//  26 HomeworkModel           at first read
//  27 LanguageModel           at first read
//  28 CacheModel              at first read
//  29 AppearanceModel         at start
//  30 MenuHandler             at first read (the host menu's commands)
QCoro::Task<std::unique_ptr<Providers>> ProviderHelper::createProviders(Options options)
{
    SettingsStore* settings = options.settings;

    // Step 1: the models whose factories read the database, one after the other.
    std::unique_ptr<UserModel> userModel = co_await UserModel::create();
    DrumKitModel::Services drumKitServices;
    drumKitServices.settings = settings;
    std::unique_ptr<DrumKitModel> drumKitModel = co_await DrumKitModel::create(std::move(drumKitServices));
    OnboardingModel::Services onboardingServices;
    onboardingServices.settings = settings;
    std::unique_ptr<OnboardingModel> onboardingModel = co_await OnboardingModel::create(onboardingServices);

    // Step 2: the models built at start whose constructors only schedule their own loading, in this order:
    // VolumeModel, FirmwareModel, AudioModel, AppearanceModel.
    VolumeModel::Dependencies mixer;
    mixer.settings = settings;
    auto volumeModel = std::make_unique<VolumeModel>(mixer);
    FirmwareModel::Services firmwareServices;
    firmwareServices.devices.settings = settings;
    auto firmwareModel = std::make_unique<FirmwareModel>(std::move(firmwareServices));
    AudioModel::Dependencies audio;
    audio.settings = settings;
    auto audioModel = std::make_unique<AudioModel>(std::move(audio));
    auto appearanceModel = std::make_unique<AppearanceModel>(settings);

    // Step 3: one row per model, in row order.
    auto providers = std::make_unique<Providers>();
    providers->provide(std::move(userModel));
    providers->provideAs<DrumKitTarget>(std::move(drumKitModel));
    providers->provideAs<OnboardingTarget>(std::move(onboardingModel));
    providers->provideAs<VolumeTarget>(std::move(volumeModel));
    providers->provideAs<FirmwareTarget>(std::move(firmwareModel));
    providers->provideLazily<TabBarModel>([] { return std::make_unique<TabBarModel>(); });
    providers->provideLazily<FollowModel>([settings] { return std::make_unique<FollowModel>(settings); });
    providers->provideAs<AudioTarget>(std::move(audioModel));
    providers->provideLazily<BluetoothDevicesModel>([] { return std::make_unique<BluetoothDevicesModel>(); });
    providers->provideLazily<BluetoothActivatedModel>([] { return std::make_unique<BluetoothActivatedModel>(); });
    providers->provideLazilyAs<StitchingTarget>(
        std::function<std::unique_ptr<StitchingModel>()>([] { return std::make_unique<StitchingModel>(); }));
    providers->provideLazilyAs<NotesTarget>(std::function<std::unique_ptr<NotesModel>()>([] {
        static SystemClock clock;
        auto notes = std::make_unique<NotesModel>(clock);
        notes->activityTrackingHandler().setSessionKeptListener([] {
            if (Navigator* root = NavigatorKeys::applicationKey())
                TambrixToast::showToast(root, AppLocalization::instance().practiceSessionSavedLater());
        });
        return notes;
    }));
    providers->provideLazily<AnimatedImageModel>([] { return std::make_unique<AnimatedImageModel>(); });
    providers->provideLazilyAs<HoverTarget>(std::function<std::unique_ptr<HoverModel>()>(&HoverModel::create));
    providers->provideLazily<PermissionModel>([] { return std::make_unique<PermissionModel>(); });
    providers->provideLazilyAs<SongLoadingTarget>(
        std::function<std::unique_ptr<SongLoadingModel>()>([] { return std::make_unique<SongLoadingModel>(); }));
    providers->provideLazilyAs<CourseTarget>(
        std::function<std::unique_ptr<CourseModel>()>([settings] { return std::make_unique<CourseModel>(settings); }));
    providers->provideLazilyAs<SampleTarget>(
        std::function<std::unique_ptr<SampleModel>()>([] { return std::make_unique<SampleModel>(); }));
    DeviceServices devices;
    devices.settings = settings;
    providers->provideLazilyAs<PositionTarget>(std::function<std::unique_ptr<PositionModel>()>(
        [devices] { return std::make_unique<PositionModel>(PositionModel::servicesOf(devices)); }));
    providers->provideLazilyAs<ElectronicDrumKitTarget>(std::function<std::unique_ptr<ElectronicDrumKitModel>()>(
        [devices] { return std::make_unique<ElectronicDrumKitModel>(devices); }));
    providers->provideLazilyAs<AssignmentTarget>(std::function<std::unique_ptr<AssignmentModel>()>([settings] {
        AssignmentModel::Services services;
        services.settings = settings;
        return std::make_unique<AssignmentModel>(std::move(services));
    }));
    // Given the audio model when a row offers one (it hears when an electronic kit comes and goes).
    providers->provideLazilyAs<SensorsTarget>(std::function<std::unique_ptr<SensorsModel>()>(
        [registry = providers.get(), devices] {
            AudioTarget* audio = registry->offers<AudioTarget>() ? &registry->read<AudioTarget>() : nullptr;
            return std::make_unique<SensorsModel>(audio, devices);
        }));
    providers->provideLazily<NotificationModel>([] { return std::make_unique<NotificationModel>(); });
    providers->provideLazily<ClassroomModel>([] { return std::make_unique<ClassroomModel>(); });
    providers->provideLazily<SkillTagFilterModel>([] { return std::make_unique<SkillTagFilterModel>(); });
    providers->provideLazily<HomeworkModel>([] { return std::make_unique<HomeworkModel>(); });
    providers->provideLazily<LanguageModel>([settings] { return std::make_unique<LanguageModel>(settings); });
    providers->provideLazily<CacheModel>([] { return std::make_unique<CacheModel>(); });
    providers->provide(std::move(appearanceModel));
    providers->provideLazilyAs<MenuTarget>(
        std::function<std::unique_ptr<MenuHandler>()>([] { return std::make_unique<MenuHandler>(); }));

    // The sensors' buttons have one handler for the whole process, reached by the engine's messages.
    TambrixButtonHandler::instance();
    co_return providers;
}
