#pragma once

#include "AccountScreensFixture.h"

#include "services/analytics/AnalyticsSink.h"

#include <QStringList>

// The account pages' fixture with the shared models readable (the window's navigator is the application's),
// the page hooks at their application defaults, and the analytics events recorded.
class AccountSettingsFixture : public AccountScreensFixture
{
protected:
    class RecordingSink : public AnalyticsSink
    {
    public:
        void logEvent(const QString& name, const AnalyticsParameters& parameters) override
        {
            names << name;
            events.push_back({ name, parameters });
        }
        QStringList names;
        std::vector<std::pair<QString, AnalyticsParameters>> events;
    };

    void SetUp() override;
    void TearDown() override;
    void signInDemo();
    // The messages of the toasts shown in the window, oldest first.
    QStringList toasts() const;

    RecordingSink* analytics = nullptr;
};
