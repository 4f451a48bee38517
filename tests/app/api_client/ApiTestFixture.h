#pragma once

#include "AccountServerProcess.h"
#include "AppTestSupport.h"
#include "RecordingUserSession.h"
#include "services/api/ApiClient.h"
#include "utils/Clock.h"
#include "utils/Scheduler.h"
#include "utils/SecretBackend.h"
#include "utils/SecureStore.h"
#include "utils/SettingsStore.h"

#include <QCoroTask>
#include <gtest/gtest.h>

#include <exception>
#include <optional>

// A fresh account server double, a fresh process-wide ApiClient pointed at it (settings and secrets in a
// temporary home, secrets in memory), and helpers to run the services' tasks to their end.
class ApiTestFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the task, stepping the manual scheduler, until it ends; rethrows its failure.
    template <typename T>
    T run(QCoro::Task<T> task)
    {
        std::optional<T> result;
        std::exception_ptr failure;
        bool done = false;
        auto runner = capture(std::move(task), &result, &failure, &done);
        drive(done);
        if (failure)
            std::rethrow_exception(failure);
        return std::move(*result);
    }
    void run(QCoro::Task<> task);

    // Builds a fresh process-wide client on the fixture's stores (its default headers are fixed now).
    void installClient();
    // Signs the demo teacher (or another seeded user) in through the service.
    void signIn(const QString& email = QStringLiteral("demo@tambrix.example"));
    // Rewrites the stored token record so the client, too, takes the access token for expired.
    void markStoredAccessTokenExpired();
    std::optional<QString> storedTokenText();
    // Opens a fresh local database in the temporary home, on the fixture's settings.
    void openDatabase();

    tambrix::test::IsolatedHome home;
    std::unique_ptr<AccountServerProcess> server;
    std::unique_ptr<SettingsStore> settings;
    MemorySecretBackend* secrets = nullptr;
    std::unique_ptr<SecureStore> secureStore;
    SystemClock clock;
    ManualScheduler scheduler;
    RecordingUserSession session;
    // The "language" header of the client; the double answers German content for "de".
    std::optional<QString> language = QStringLiteral("en");

private:
    template <typename T>
    static QCoro::Task<> capture(QCoro::Task<T> task, std::optional<T>* result, std::exception_ptr* failure, bool* done)
    {
        try
        {
            *result = co_await std::move(task);
        }
        catch (...)
        {
            *failure = std::current_exception();
        }
        *done = true;
    }
    static QCoro::Task<> captureVoid(QCoro::Task<> task, std::exception_ptr* failure, bool* done);
    void drive(const bool& done);
};
