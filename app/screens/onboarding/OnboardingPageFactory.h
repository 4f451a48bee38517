#pragma once

#include <QWidget>

#include <functional>

// The onboarding flow's pages that tests or other areas put in place of the built-in ones (the electronic-kit
// wizard's first page).
class OnboardingPageFactory
{
public:
    enum class Page
    {
        electronicKitCable1,
    };
    using Factory = std::function<QWidget*()>;

    // An empty factory restores the built-in page.
    static void install(Page page, Factory factory);
    static QWidget* create(Page page);

    // The connection screens (device list or pairing), opened over the flow by the device choice to connect
    // more sensors, through the connection area's presenter unless a test installed a recorder here (an
    // empty one restores the presenter).
    using ConnectionScreens = std::function<void(QWidget* pageKey, bool fromOnboarding)>;
    static void installConnectionScreens(ConnectionScreens presenter);
    static void showConnectionScreen(QWidget* pageKey, bool fromOnboarding);
};
