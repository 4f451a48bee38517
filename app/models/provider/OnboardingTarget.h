#pragma once

#include <QObject>
#include <QString>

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
    // Set by the settings page before it opens a replay, cleared by the device choice's back button; no
    // notification.
    virtual void setReplayRunning(bool replaying) = 0;
    // Finishing through the tutorial ending shows the tab bar's tutorial.
    virtual bool tabBarTutorial() const = 0;
    // True while "tried_connecting_in_onboarding" has not been stored.
    virtual bool showConnectionHelp() const = 0;
    // Marks the device-choice help as shown (no notification) and stores that.
    virtual void showedConnectionHelp() = 0;
    // Ends the flow: sends its analytics event with `location`, clears the flow flags, notifies, and only
    // then stores "tried_onboarding".
    virtual void finishOnboarding(const QString& location, bool withTabBarTutorial = false) = 0;

    // The settings page holds a replay open ("TutorialFromMore" is true); read from the store at each call.
    virtual bool tutorialFromMore() const = 0;

    // Onboarding pages shared with the rest of the application run as part of the flow while this holds.
    bool insideFlow() const { return onboardingDue() || replayRunning(); }

signals:
    void changed();
};
