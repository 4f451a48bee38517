#pragma once

#include "HomeView.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class LanguageModel;
class LocalizationScope;
class Navigator;
class Providers;
class SettingsStore;

// The root of the window: the theme, the texts in the chosen language (or the system's), the root navigator
// (applicationKey) with the home page. A change of language refreshes every page in place, so no page is
// left; a change of the onboarding state refreshes the home page.
class TambrixApp : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        // The registry of shared models; none means the installed one.
        Providers* providers = nullptr;
        // None means the process's store.
        SettingsStore* settings = nullptr;
        // Whether onboarding is due; the default follows the registry's onboarding model.
        std::function<bool()> onboardingDue;
        // Run once, after the first frame has been drawn; the default looks up the engine bridge, creating
        // it when no model has yet.
        std::function<void()> afterFirstFrame;
        // The system's preferred languages; none asks the system.
        std::optional<QStringList> systemLanguages;
    };

    explicit TambrixApp(Options options, QWidget* parent = nullptr);

    Navigator* rootNavigator() const { return root; }
    HomeView* home() const { return homeView; }
    LocalizationScope& localizationScope() const { return *scope; }

    // Shows the home part the onboarding state asks for; runs on every change of the onboarding model.
    void refreshHome();

private:
    void applyLanguage();

    LanguageModel& language;
    LocalizationScope* scope;
    Navigator* root;
    QPointer<HomeView> homeView;
};
