#pragma once

#include "DeviceTestBed.h"
#include "RecordingAnalytics.h"

#include "LocalizationScope.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/OnboardingModel.h"
#include "models/provider/Providers.h"
#include "models/provider/SensorsModel.h"
#include "models/provider/TabBarModel.h"
#include "startup/VersionBookkeeping.h"
#include "utils/AppLocalization.h"
#include "utils/Clock.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/Route.h"
#include "utils/navigation/TambrixNavigator.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A window with the root navigator over a plain first page, the real device and onboarding models in the
// registry, the engine bridge over the fake engine, a manual scheduler and clock, and recorded analytics.
class FlowFixture : public ::testing::Test
{
public:
    struct Port
    {
        std::string uuid;
        std::string name;
        std::string identifier;
    };

protected:

    void SetUp() override
    {
        Scheduler::setShared(&bed.scheduler);
        Clock::setShared(&clock);
        if (!firstRun)
            bed.settings.setBool(VersionBookkeeping::triedOnboardingKey, true);
        auto providers = std::make_unique<Providers>();
        auto ownedSensors = std::make_unique<SensorsModel>(nullptr, bed.services());
        sensors = ownedSensors.get();
        OnboardingModel::Services services;
        services.settings = &bed.settings;
        services.clock = &clock;
        auto ownedOnboarding = std::make_unique<OnboardingModel>(services);
        onboarding = ownedOnboarding.get();
        DrumKitModel::Services kitServices;
        kitServices.settings = &bed.settings;
        kitServices.scheduler = &bed.scheduler;
        kitServices.engine = [this]() -> TambrixInteropSender& { return bed.bridge->sender(); };
        auto ownedKits = std::make_unique<DrumKitModel>(kitsOnFile(), std::vector<DrumKitItem> {}, kitsOnFile().empty() ? 0 : 1, kitServices);
        drumKit = ownedKits.get();
        providers->provideAs<DrumKitTarget>(std::move(ownedKits));
        providers->provideAs<OnboardingTarget>(std::move(ownedOnboarding));
        providers->provideAs<ElectronicDrumKitTarget>(std::make_unique<ElectronicDrumKitModel>(bed.services()));
        providers->provideAs<SensorsTarget>(std::move(ownedSensors));
        auto ownedTabBar = std::make_unique<TabBarModel>();
        tabBar = ownedTabBar.get();
        providers->provide(std::move(ownedTabBar));
        Providers::install(std::move(providers));

        new LocalizationScope(&window, { "en" });
        window.resize(1200, 800);
        root = new Navigator(&window);
        root->resize(window.size());
        NavigatorKeys::applicationKey() = root;
        AppLocalization::setApplicationRoot(root);
        home = new QLabel("home");
        home->setObjectName("home");
        root->push(new PageRoute(home));
        window.show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        NavigatorKeys::applicationKey() = nullptr;
        AppLocalization::setApplicationRoot(nullptr);
        delete root;
        QApplication::processEvents();
        Providers::install(nullptr);
        Clock::setShared(nullptr);
        Scheduler::setShared(nullptr);
    }

    // The kits the kit model starts with, the first one selected; none unless a test needs them.
    virtual std::vector<DrumKit> kitsOnFile() const { return {}; }

    // Opens the page over the first one, as the flow's entry does, and lets it settle.
    template <typename Page>
    Page* open(Page* page)
    {
        PushOptions options;
        options.animated = false;
        static_cast<void>(TambrixNavigator::push(home, page, options));
        step(400);
        return page;
    }

    // Moves the scheduler (animations, next turns) in steps of 10 ms, running the event loop between them.
    void step(int milliseconds)
    {
        for (int passed = 0; passed < milliseconds; passed += 10)
        {
            bed.scheduler.advance(std::chrono::milliseconds(10));
            QApplication::processEvents();
        }
    }

    // The engine reports this device list through the real receive port; waits until the model holds it.
    void report(const std::vector<Port>& ports, size_t expectedCount)
    {
        std::string list = "{";
        for (size_t index = 0; index < ports.size(); ++index)
        {
            const Port& port = ports[index];
            if (index > 0)
                list += ",";
            list += '"';
            list += std::to_string(index);
            list += "\":{\"uuid\":\"" + port.uuid + "\",\"name\":\"" + port.name
                + "\",\"battery\":80,\"placement\":false,\"firmware\":\"1.2\",\"hardware\":\"3\",\"identifier\":\""
                + port.identifier + "\"}";
        }
        list += "}";
        ASSERT_TRUE(fake_engine::postToApplication(tambrix::NativeValue(
            tambrix::NativeValue::Array { "handleAvailableMidiDevicesUpdated", list })));
        // The first device's name tells this list from the one before it.
        const QString first = ports.empty() ? QString() : QString::fromStdString(ports.front().name);
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] {
            return sensors->items().size() == expectedCount && (first.isEmpty() || sensors->items().front().name == first);
        }))
            << "the device list reached the model";
        step(400);
    }

    // The object names of the root navigator's pages, bottom first.
    QStringList stack() const
    {
        QStringList names;
        for (const Route* route : root->stack())
            names << (route->page() != nullptr ? route->page()->objectName() : QString("?"));
        return names;
    }
    QWidget* top() const { return root->current() != nullptr ? root->current()->page() : nullptr; }

    template <typename Widget = QWidget>
    Widget* find(const QString& name) const
    {
        return top() != nullptr ? top()->findChild<Widget*>(name) : nullptr;
    }

    bool firstRun = true;
    DeviceTestBed bed;
    ManualClock clock;
    RecordingAnalytics analytics;
    QWidget window;
    Navigator* root = nullptr;
    QWidget* home = nullptr;
    SensorsModel* sensors = nullptr;
    OnboardingModel* onboarding = nullptr;
    DrumKitModel* drumKit = nullptr;
    TabBarModel* tabBar = nullptr;
};
