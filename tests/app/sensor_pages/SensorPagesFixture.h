#pragma once

// A window under the text catalogue with a root navigator on manually stepped time, a loader whose loads end
// when the test says so, and recorded analytics and touch feedback: what the sensor pages reach.
#include "LocalizationScope.h"
#include "RecordingAnalytics.h"

#include "utils/AppLocalization.h"
#include "utils/HapticFeedback.h"
#include "utils/Scheduler.h"
#include "utils/TambrixButtonHandler.h"
#include "utils/images/LottieLoader.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "utils/styles/Theme.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <coroutine>
#include <map>
#include <set>

// Hands out real compositions of our assets, or none for a path told to fail; the paths told to wait stay
// unfinished until release().
class ControlledLottieLoader : public LottieLoader
{
public:
    QCoro::Task<Composition> load(QString assetPath) override
    {
        requested << assetPath;
        if (held.count(assetPath) != 0)
            co_await Gate { *this };
        if (failing.count(assetPath) != 0)
            co_return Composition();
        co_return composition(assetPath);
    }

    void release()
    {
        held.clear();
        std::vector<std::coroutine_handle<>> ready = std::move(waiting);
        for (std::coroutine_handle<> waiter : ready)
            waiter.resume();
    }

    static Composition composition(const QString& assetPath)
    {
        static std::map<QString, Composition> decoded;
        Composition& cached = decoded[assetPath];
        if (!cached)
        {
            QFile file(":/" + assetPath);
            if (file.open(QIODevice::ReadOnly))
                cached = LottieComposition::fromZip(file.readAll());
        }
        return cached;
    }

    QStringList requested;
    std::set<QString> held;
    std::set<QString> failing;

private:
    struct Gate
    {
        ControlledLottieLoader& loader;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter) { loader.waiting.push_back(waiter); }
        void await_resume() const noexcept {}
    };
    std::vector<std::coroutine_handle<>> waiting;
};

class SensorPagesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Theme::registerFonts();
        // The process's sensor-button handler keeps the scheduler it first sees: the real one, not ours.
        TambrixButtonHandler::instance();
        Scheduler::setShared(&scheduler);
        LottieLoader::setShared(&loader);
        HapticFeedback::setListener([this](HapticFeedback::Kind kind) { haptics.push_back(kind); });
        window.resize(375, 812);
        new LocalizationScope(&window, { "en-US" });
        freshNavigator();
    }

    // Drops every page and starts again with an empty root navigator.
    void freshNavigator()
    {
        delete navigator;
        QApplication::processEvents();
        navigator = new Navigator(&window);
        navigator->resize(window.size());
        navigator->show();
        NavigatorKeys::applicationKey() = navigator;
        AppLocalization::setApplicationRoot(navigator);
    }

    void TearDown() override
    {
        delete navigator;
        QApplication::processEvents();
        NavigatorKeys::applicationKey() = nullptr;
        HapticFeedback::setListener({});
        LottieLoader::setShared(nullptr);
        Scheduler::setShared(nullptr);
    }

    void setWindowHeight(int height)
    {
        window.resize(375, height);
        navigator->resize(window.size());
    }

    // Shows the page as the navigator's first page.
    template <class Page>
    Page* showRoot(Page* page)
    {
        navigator->push(new PageRoute(page));
        window.show();
        QApplication::processEvents();
        return page;
    }

    // Steps time in display frames, letting the event loop run after each.
    void advance(int ms)
    {
        for (int step = 0; step < ms; step += 16)
        {
            scheduler.advance(std::chrono::milliseconds(std::min(16, ms - step)));
            QApplication::processEvents();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* topPage() const { return navigator->current() != nullptr ? navigator->current()->page() : nullptr; }

    static void click(QWidget* widget, QPointF at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &release);
    }

    // Writes the window to build/artefacts/<name>.png for a look by eye.
    QImage screenshot(const QString& name)
    {
        QDir().mkpath(QStringLiteral("artefacts"));
        const QImage image = window.grab().toImage();
        image.save(QStringLiteral("artefacts/%1.png").arg(name));
        return image;
    }

    ManualScheduler scheduler;
    ControlledLottieLoader loader;
    RecordingAnalytics analytics;
    std::vector<HapticFeedback::Kind> haptics;
    QWidget window;
    Navigator* navigator = nullptr;
};

// The second-generation system as the pages read it: the firmware and drum-kit models in the registry, fed
// through the real engine bridge over the fake engine, whose calls are recorded.
#include "DeviceTestBed.h"
#include "FakeEngine.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/FirmwareModel.h"
#include "models/provider/Providers.h"

class SensorSystem
{
public:
    // The models' own delays run on the given time, the one the pages see.
    explicit SensorSystem(ManualScheduler& time)
    {
        FirmwareModel::Services services;
        services.devices = bed.services();
        services.devices.scheduler = nullptr; // the model's delays run on the fixture's time
        services.checkUpdates = [](FirmwareUpdateRequest) -> QCoro::Task<FirmwareUpdateResponse> { co_return FirmwareUpdateResponse {}; };
        auto firmwareModel = std::make_unique<FirmwareModel>(std::move(services));
        firmware = firmwareModel.get();
        DrumKitModel::Services kitServices;
        kitServices.settings = &bed.settings;
        kitServices.scheduler = &bed.scheduler;
        kitServices.engine = [this]() -> TambrixInteropSender& { return bed.bridge->sender(); };
        auto kitModel = std::make_unique<DrumKitModel>(std::vector<DrumKit> {}, std::vector<DrumKitItem> {}, 0, kitServices);
        drumKit = kitModel.get();
        auto providers = std::make_unique<Providers>();
        providers->provideAs<FirmwareTarget>(std::move(firmwareModel));
        providers->provideAs<DrumKitTarget>(std::move(kitModel));
        Providers::install(std::move(providers));
        // The firmware model's first device request, 5 s after its start, goes before the test begins.
        time.advance(std::chrono::milliseconds(5001));
        QApplication::processEvents();
        bed.clearEngineCalls();
    }
    ~SensorSystem() { Providers::install(nullptr); }

    // One device report through the receiver, as the engine posts it; waits until the model holds it.
    // `count` is the number of devices in the whole report: the model notifies once that many have come in
    // (with a relay among them).
    void report(Korvanta2SensorType role, int slot, int battery, bool charging, int appVersion = 3, int count = 5)
    {
        using tambrix::NativeValue;
        const int64_t id = 0x1000 + slot;
        ASSERT_TRUE(fake_engine::postToApplication(NativeValue(NativeValue::Array { "onDeviceInformation", int(role), id,
            appVersion, 1, 2, charging ? 1 : 0, battery, count, slot, slot })));
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] {
            const auto& stored = firmware->devices()[size_t(slot)];
            return stored && stored->id == id && stored->battery == battery && stored->appVersion == appVersion;
        }));
    }

    // The engine calls since the last look, by name only.
    QStringList engineCallNames()
    {
        QStringList names;
        for (const QString& line : bed.engineCalls())
            names << line.section(' ', 0, 0);
        bed.clearEngineCalls();
        return names;
    }

    DeviceTestBed bed;
    FirmwareModel* firmware = nullptr;
    DrumKitModel* drumKit = nullptr;
};

// A settings page of the hub over a stand-in hub page, with the sensor system behind it; pages are pushed as
// the hub pushes them (modal, shown at once).
#include "utils/navigation/TambrixNavigator.h"

template <class Page>
class HubPageFixture : public SensorPagesFixture
{
protected:
    void SetUp() override
    {
        SensorPagesFixture::SetUp();
        system = std::make_unique<SensorSystem>(scheduler);
        showRoot(new QLabel(QStringLiteral("hub")));
    }
    void TearDown() override
    {
        freshNavigator();
        system.reset();
        SensorPagesFixture::TearDown();
    }

    Page* push(Page* built)
    {
        page = built;
        PushOptions options;
        options.showModal = true;
        options.animated = false;
        TambrixNavigator::push(navigator, built, options);
        QApplication::processEvents();
        return built;
    }

    std::unique_ptr<SensorSystem> system;
    QPointer<Page> page;
};
