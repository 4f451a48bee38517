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
        app.reset();
        providers.reset();
        StartupFixture::TearDown();
    }

    void finishOnboarding() { settings->setBool(VersionBookkeeping::triedOnboardingKey, true); }

    TambrixApp& buildRoot(QSize size = QSize(1200, 800))
    {
        providers = QCoro::waitFor(ProviderHelper::createProviders(ProviderHelper::Options { settings.get() }));
        TambrixApp::Options options;
        options.providers = providers.get();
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

    std::unique_ptr<Providers> providers;
    std::unique_ptr<TambrixApp> app;
    int firstFrameCalls = 0;
    bool startModelsBuiltAtFirstFrame = false;
};
