// The account pages of the settings for the signed-in demo user, in the tab column at both window sizes and in
// three languages.
#include "AccountSettingsFixture.h"
#include "LayoutCheck.h"

#include "models/provider/CourseModel.h"
#include "models/provider/LanguageModel.h"
#include "models/provider/Providers.h"
#include "screens/account/ChangeEmailScreen.h"
#include "screens/account/ChangePasswordScreen.h"
#include "screens/account/DeleteAccountScreen.h"
#include "screens/account/EditProfileScreen.h"
#include "screens/account/LanguagesScreen.h"

class AccountSettingsLayoutTest : public AccountSettingsFixture
{
protected:
    void SetUp() override
    {
        AccountSettingsFixture::SetUp();
        Providers::shared().provide(std::make_unique<LanguageModel>(settings.get()));
        // Registered under CourseTarget, so readers find the course model by that type and not by
        // its own.
        Providers::shared().provideAs<CourseTarget>(std::make_unique<CourseModel>(settings.get()));
        signInDemo();
    }

    // Describes a page that can be built from its host alone and needs no step of its own before
    // the check. The profile editor and the languages page take further arguments and a settling
    // step, so the test writes them out.
    template <class Page>
    static tambrix::test::LayoutPage plain(const QString& name)
    {
        return { name, [](QWidget* host) { return new Page(host); }, {}, true };
    }
};

TEST_F(AccountSettingsLayoutTest, EveryAccountPageFitsTheColumn)
{
    // Captures the fixture because settle() is its member; the descriptions that use it must not
    // outlive the test.
    const auto rest = [this] { settle(); };
    tambrix::test::LayoutPage editProfile { "edit-profile", [this](QWidget* host) { return new EditProfileScreen(*userModel, host); },
        rest, true };
    tambrix::test::LayoutPage languages { "languages",
        [](QWidget* host) { return new LanguagesScreen(LanguagesScreen::sharedModels(), host); }, rest, true };
    // One call takes all five pages, so a new account page is covered by adding its description to
    // this list.
    tambrix::test::checkLayouts({ editProfile, languages, plain<ChangeEmailScreen>("change-email"),
        plain<ChangePasswordScreen>("change-password"), plain<DeleteAccountScreen>("delete-account") });
}
