#pragma once

#include <QWidget>

#include <functional>

// The onboarding flow's pages that other areas build (the electronic-kit wizard). Each area installs its page here; until
// then the flow opens a labelled placeholder page in its place.
class OnboardingPageFactory
{
public:
    enum class Page
    {
        electronicKitCable1,
    };
    using Factory = std::function<QWidget*()>;

    // An empty factory restores the placeholder.
    static void install(Page page, Factory factory);
    static QWidget* create(Page page);

    // The connection screens (device list or pairing), opened over the flow by the device choice to connect
    // more sensors: the presenter of the connection area installs itself here. Until then a placeholder page
    // opens over the given page.
    using ConnectionScreens = std::function<void(QWidget* pageKey, bool fromOnboarding)>;
    static void installConnectionScreens(ConnectionScreens presenter);
    static void showConnectionScreen(QWidget* pageKey, bool fromOnboarding);
};
