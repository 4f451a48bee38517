/*
 * Gives widget tests a window whose models and scheduler are installed process-wide for the length
 * of one test. Tests build widgets under the window, step time with advance() and leave the
 * clearing up to TearDown.
 */
#pragma once

#include "AppTestSupport.h"
#include "TestOutputFolder.h"
#include "LocalizationScope.h"
#include "models/provider/Providers.h"
#include "models/provider/TabBarModel.h"
#include "models/provider/UserModel.h"
#include "utils/Clock.h"
#include "utils/Scheduler.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>

// A window with its localisation scope over a registry of the models the tab bar and the pane read; time moves
// only when advanced.
class FreePlayFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Scheduler::setShared(&scheduler);
        installModels(std::nullopt);
        scope = new LocalizationScope(&window, QStringList { "en" });
    }

    void TearDown() override
    {
        // The window is a member and outlives TearDown, so its child widgets are deleted here,
        // while the models and the shared scheduler they may use are still installed.
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            delete child;
        QApplication::processEvents();
        Providers::install(nullptr);
        Scheduler::setShared(nullptr);
    }

    void installModels(std::optional<User> user)
    {
        auto providers = std::make_unique<Providers>();
        providers->provide(std::make_unique<UserModel>(std::move(user)));
        providers->provideLazily<TabBarModel>([] { return std::make_unique<TabBarModel>(); });
        Providers::install(std::move(providers));
    }

    void advance(int ms)
    {
        // The scheduler moves before the clock, so a callback run within this step still reads the
        // earlier time.
        scheduler.advance(std::chrono::milliseconds(ms));
        clock.advance(ms);
        QApplication::processEvents();
    }

    // Kept for a look by eye.
    static void keepScreenshot(const QImage& image, const QString& name)
    {
        image.save(tambrix::test::testOutputPath(name + ".png"));
    }

    tambrix::test::IsolatedHome home;
    ManualScheduler scheduler;
    ManualClock clock;
    // Declared after the scheduler and the clock, so it is destroyed before them.
    QWidget window;
    LocalizationScope* scope = nullptr;
};
