/*
 * Builds the application's root widget over a test's own settings and database, and records what
 * existed by its first frame. A test calls finishOnboarding first if it wants the main layout,
 * then buildRoot, then showAndWaitForFirstFrame, which needs the widget buildRoot made. The
 * registry is installed for the whole process, so TearDown takes it out again.
 */
#pragma once

#include "StartupFixture.h"

#include "LocalizationScope.h"
#include "models/provider/AppearanceModel.h"
#include "models/provider/ProviderHelper.h"
#include "models/provider/UserModel.h"
#include "screens/root/TambrixApp.h"
#include "startup/VersionBookkeeping.h"

#include <qcorotask.h>

// The root over freshly created shared models, in English unless a language is chosen.
class RootFixture : public StartupFixture
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        openDatabase();
    }

    void TearDown() override
    {
        // The root goes first because it holds pointers to the registry and the settings; the base
        // then closes the database.
        app.reset();
        Providers::install(nullptr);
        providers = nullptr;
        StartupFixture::TearDown();
    }

    void finishOnboarding() { settings->setBool(VersionBookkeeping::triedOnboardingKey, true); }

    TambrixApp& buildRoot(QSize size = QSize(1200, 800))
    {
        // Installed, as at start: the screens of the main layout read the process's registry.
        Providers::install(QCoro::waitFor(ProviderHelper::createProviders(ProviderHelper::Options { settings.get() })));
        providers = &Providers::shared();
        TambrixApp::Options options;
        options.providers = providers;
        options.settings = settings.get();
        options.systemLanguages = QStringList { "en" };
        options.afterFirstFrame = [this] {
            ++firstFrameCalls;
            startModelsBuiltAtFirstFrame = providers->isBuilt<UserModel>() && providers->isBuilt<AppearanceModel>();
        };
        app = std::make_unique<TambrixApp>(std::move(options));
        app->resize(size);
        return *app;
    }

    void showAndWaitForFirstFrame()
    {
        app->show();
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return firstFrameCalls > 0; }));
    }

    Providers* providers = nullptr;
    std::unique_ptr<TambrixApp> app;
    // buildRoot does not reset this count, so a test that builds a second root must zero it or the
    // wait for the first frame ends at once.
    int firstFrameCalls = 0;
    bool startModelsBuiltAtFirstFrame = false;
};
