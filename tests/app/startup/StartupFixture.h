#pragma once

#include "AppTestSupport.h"

#include "models/provider/Providers.h"
#include "services/TambrixInterop.h"
#include "services/api/ApiClient.h"
#include "services/api/HttpTraffic.h"
#include "services/database/DatabaseHandler.h"
#include "utils/SettingsStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <qcorotask.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// A fresh home, settings file and database per test; the registry of shared models and what a start
// installs over the test's settings are released afterwards.
class StartupFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings = std::make_unique<SettingsStore>(settingsPath());
    }

    void TearDown() override
    {
        // What the start sent ends first: a client destroyed under a request would leave its caller
        // waiting for good.
        tambrix::test::runEventLoopUntil(
            [] { return HttpTraffic::requestsInFlight() == 0 && HttpTraffic::repliesInFlight() == 0; }, 15000);
        Providers::install(nullptr);
        DatabaseHandler::close();
        // A start installs the process's REST client and engine environment over this test's settings
        // store, which goes with the test: the next test in this process must not reach it.
        ApiClient::install(nullptr);
        TambrixInterop::setEnvironment({});
    }

    QString settingsPath() const { return folder.filePath("settings.ini"); }
    QString databasePath() const { return folder.filePath("korvanta_database.db"); }

    void openDatabase()
    {
        DatabaseHandler::Options options;
        options.path = databasePath();
        options.settings = settings.get();
        DatabaseHandler::setupDatabase(options);
    }

    // The settings file as another reader finds it (the models keep using `settings`).
    std::unique_ptr<SettingsStore> storedSettings() const
    {
        settings->sync();
        return std::make_unique<SettingsStore>(settingsPath());
    }

    // The settings as the next start finds them; only once nothing holds the old store.
    void reopenSettings()
    {
        settings->sync();
        settings = std::make_unique<SettingsStore>(settingsPath());
    }

    // Whether the task ends with an exception. QCoro::waitFor never returns for a task that fails before
    // its first suspension, so the outcome is caught inside a coroutine of our own.
    template <class T>
    static bool failsWhenAwaited(QCoro::Task<T> task)
    {
        std::optional<bool> failed;
        auto observe = [](QCoro::Task<T> observed, std::optional<bool>& outcome) -> QCoro::Task<> {
            try
            {
                co_await std::move(observed);
                outcome = false;
            }
            catch (...)
            {
                outcome = true;
            }
        };
        auto running = observe(std::move(task), failed);
        tambrix::test::runEventLoopUntil([&failed] { return failed.has_value(); });
        return failed.value_or(false);
    }

    // Delivers the work models queue for the event loop's next turn (their settings reads).
    static void deliverQueued() { QCoreApplication::sendPostedEvents(); }

    tambrix::test::IsolatedHome home;
    QTemporaryDir folder;
    std::unique_ptr<SettingsStore> settings;
};
