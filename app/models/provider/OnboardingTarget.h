#pragma once

#include <QObject>

// The first-run flow's state as the rest of the application reads it.
class OnboardingTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The onboarding has not been finished yet.
    virtual bool onboardingDue() const = 0;
    // The settings page is replaying the onboarding.
    virtual bool replayRunning() const = 0;
    // Finishing through the tutorial ending shows the tab bar's tutorial.
    virtual bool tabBarTutorial() const = 0;
    // True while "tried_connecting_in_onboarding" has not been stored.
    virtual bool showConnectionHelp() const = 0;
    virtual void finishOnboarding(bool withTabBarTutorial) = 0;

signals:
    void changed();
};
