/*
 * Adds the application-wide state of the account pages to the base fixture: the navigator key, the
 * page hooks and the analytics sink. All of it is global, so TearDown() undoes it before the base
 * fixture goes; otherwise it would reach into the next test.
 */
#include "AccountSettingsFixture.h"

#include "screens/account/EditProfileHooks.h"
#include "screens/account/SettingsHooks.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/navigation/NavigatorKeys.h"
#include "AppTestSupport.h"
#include "widgets/TambrixToastWidget.h"
#include "widgets/elements/StyledText.h"

void AccountSettingsFixture::SetUp()
{
    AccountScreensFixture::SetUp();
    NavigatorKeys::applicationKey() = root;
    SettingsHooks::reset();
    EditProfileHooks::reset();
    auto sink = std::make_unique<RecordingSink>();
    // The pointer is taken before the sink is moved away, and must not be used once TearDown() has
    // replaced the sink.
    analytics = sink.get();
    AnalyticsSink::install(std::move(sink));
}

void AccountSettingsFixture::TearDown()
{
    AnalyticsSink::install(nullptr);
    EditProfileHooks::reset();
    SettingsHooks::reset();
    NavigatorKeys::applicationKey() = nullptr;
    AccountScreensFixture::TearDown();
}

void AccountSettingsFixture::signInDemo()
{
    run(SecurityApiService::loginUser(*appSession, LoginRequest { "demo@tambrix.example", "drumming1", "UTC", "macos" }));
}

QStringList AccountSettingsFixture::toasts() const
{
    QStringList texts;
    for (const auto& toast : tambrix::test::shownToasts(window))
        texts << toast.texts;
    return texts;
}
