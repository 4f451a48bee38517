#pragma once

#include "OnboardingTarget.h"

#include <QCoroTask>
#include <QDateTime>

#include <memory>

class Clock;
class SettingsStore;

// The state of the first-run flow: whether it and the device-choice help are still due, whether the settings
// page is replaying it, and when the process started it (the base of the flow's duration).
class OnboardingModel : public OnboardingTarget
{
    Q_OBJECT

public:
    static inline const QString triedConnectingKey = QStringLiteral("tried_connecting_in_onboarding");
    // Written by the settings page: true exactly while a replayed flow is open.
    static inline const QString tutorialFromMoreKey = QStringLiteral("TutorialFromMore");

    struct Services
    {
        // None means the process's store and the system clock.
        SettingsStore* settings = nullptr;
        const Clock* clock = nullptr;
    };

    // Reads the two keys from the store (a missing or mistyped value counts as false); startTime is now.
    static QCoro::Task<std::unique_ptr<OnboardingModel>> create(Services services);
    explicit OnboardingModel(Services services);

    bool showOnboarding() const { return onboarding; }
    bool replayingOnboarding() const { return replaying; }
    QDateTime startTime() const { return started; }

    bool onboardingDue() const override { return onboarding; }
    bool replayRunning() const override { return replaying; }
    void setReplayRunning(bool value) override { replaying = value; }
    bool tabBarTutorial() const override { return tutorial; }
    bool showConnectionHelp() const override { return connectionHelp; }
    void showedConnectionHelp() override;
    void finishOnboarding(const QString& location, bool withTabBarTutorial = false) override;
    bool tutorialFromMore() const override;


private:
    SettingsStore& settings;
    const Clock& clock;
    QDateTime started;
    bool onboarding = true;
    bool connectionHelp = true;
    bool replaying = false;
    bool tutorial = false;
};
