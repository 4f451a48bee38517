#pragma once

#include "MainLayout.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class LocalizationScope;
class SettingsStore;

// The root page: the onboarding flow over the whole window while onboarding is due, else the main layout.
// Once shown, the main layout stays for the rest of the process (nothing marks onboarding as due again).
class HomeView : public QWidget
{
    Q_OBJECT

public:
    HomeView(LocalizationScope& scope, std::function<bool()> onboardingDue, SettingsStore& settings,
             QWidget* parent = nullptr);

    // Shows what the onboarding state asks for; run again whenever that state changes.
    void refresh();

    bool showsOnboarding() const { return onboarding != nullptr; }
    MainLayout* mainLayout() const { return main; }
    QWidget* onboardingSlot() const;

private:
    LocalizationScope& scope;
    std::function<bool()> onboardingDue;
    SettingsStore& settings;
    QPointer<QWidget> onboarding;
    QPointer<MainLayout> main;
};
