/*
 * Tests the way from a signed-out page to a verified account: the form and its consent row, the
 * code page, the follow-up page after it, and the carousel of the signed-out content. The fixture
 * replaces the global follow-up factory with a wrapper that records its arguments and still opens
 * the real page, so a test can tell when and from where it was opened. Pages are stacked over a
 * label kept in below, and a page counts as closed once that label is on top again.
 */
#include "AccountScreensFixture.h"

#include "screens/account/AccountFollowUpPages.h"
#include "screens/account/AccountSignedOutScreen.h"
#include "screens/account/CreateAccountScreen.h"
#include "screens/account/CreateAccountVerifyScreen.h"
#include "screens/account/LoginScreen.h"
#include "utils/Browser.h"
#include "widgets/account/SignedOutCarouselWidget.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/account/VerifyAccountWidget.h"

#include <QLabel>
#include "widgets/account/VerifyCodeWidget.h"
#include "widgets/account/VerifyCodeTextField.h"
#include "widgets/elements/CheckboxText.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixTextField.h"
#include "services/database/UserDatabaseService.h"

#include <QLabel>
#include <QLineEdit>

class SignUpTest : public AccountScreensFixture
{
protected:
    // communityUpdateScreen3() gives access to one shared factory that can be assigned. The old
    // factory is kept in a member because the wrapper calls it on every use and TearDown() puts it
    // back.
    void SetUp() override
    {
        AccountScreensFixture::SetUp();
        previousFollowUp = AccountFollowUpPages::communityUpdateScreen3();
        AccountFollowUpPages::communityUpdateScreen3() = [this](QWidget* returnTo, bool flag) {
            followUpOpenedFrom = returnTo;
            followUpFlag = flag;
            return previousFollowUp(returnTo, flag);
        };
    }

    void TearDown() override
    {
        // The wrapper captured this, so it has to be gone before the test object is destroyed; a
        // later call would reach a dead fixture.
        AccountFollowUpPages::communityUpdateScreen3() = previousFollowUp;
        AccountScreensFixture::TearDown();
    }

    CreateAccountScreen* openSignUp()
    {
        below = new QLabel("below");
        show(below);
        auto* page = new CreateAccountScreen;
        pushModal(page);
        return page;
    }

    // Leaves the terms unticked and presses nothing, so each test decides on both itself.
    void fillIn(CreateAccountScreen* page, const QString& email)
    {
        type(page->nameField(), "Nia New");
        type(page->emailField(), email);
        type(page->passwordField(), "rimshot77");
    }

    AccountFollowUpPages::CommunityUpdateFactory previousFollowUp;
    // Null means that the follow-up page has not been opened yet, and tests wait on that.
    QWidget* followUpOpenedFrom = nullptr;
    // Starts as true so that the check for false can only pass once the factory has really been
    // called with false.
    bool followUpFlag = true;
    QWidget* below = nullptr;
};

TEST_F(SignUpTest, UntickedTermsTurnTheConsentRedAndSendNothing)
{
    CreateAccountScreen* page = openSignUp();
    fillIn(page, "nia@tambrix.example");
    click(page->createButton());
    settle();
    EXPECT_TRUE(page->consent()->hasError());
    // The number is read as a QRgb, 0xAARRGGBB, so the red part is D5 and green and blue are 0.
    // This QColor constructor ignores the alpha byte and makes the colour opaque.
    EXPECT_EQ(page->consent()->textColor(), QColor(0xFFD50000));
    EXPECT_EQ(requestsTo("/security/register"), 0u);
    screenshot("accounts-sign-up-terms-missing");

    // Ticking the row has to clear the error at once, without another press on the create button.
    click(page->termsRow());
    settle(50);
    EXPECT_TRUE(page->termsAccepted());
    EXPECT_FALSE(page->consent()->hasError());
}

TEST_F(SignUpTest, OneClickOnTheBoxTicksItOnceThoughTheRowSeesTheReleaseToo)
{
    CreateAccountScreen* page = openSignUp();
    // An empty name matches any label, and looking at direct children only keeps labels nested
    // deeper in the row out of the search.
    QWidget* box = page->termsRow()->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(box, nullptr);
    click(box);
    // If the box and the row each toggled on the same release, one click would go from unticked to
    // ticked and back. So the first click has to end ticked and the second one unticked.
    settle(50);
    EXPECT_TRUE(page->termsAccepted()) << "the box's release reaches the row as well";
    click(box);
    settle(50);
    EXPECT_FALSE(page->termsAccepted());
}

TEST_F(SignUpTest, ANewAccountGoesThroughTheCodeAndTheFollowUpPageAndClosesVerified)
{
    CreateAccountScreen* page = openSignUp();
    fillIn(page, "nia@tambrix.example");
    click(page->termsRow());
    settle(50);
    click(page->createButton());
    ASSERT_TRUE(waitFor([&] { return top<CreateAccountVerifyScreen>() != nullptr; }));
    ASSERT_TRUE(userRowExists());
    // The account is stored as soon as it is registered, with verified still 0; entering the code
    // is what changes it to 1.
    EXPECT_EQ(UserDatabaseService::getUserFromDatabase()->verified, 0);
    screenshot("accounts-sign-up-code");

    const QString code = lastCodeFor("verifyEmail");
    ASSERT_EQ(code.size(), 6);
    enterCode(top<CreateAccountVerifyScreen>()->form()->codeBoxes(), code);
    // Both halves are needed: the factory having run says that the follow-up page was made, and
    // the missing code page says that it no longer lies on top.
    ASSERT_TRUE(waitFor([&] { return followUpOpenedFrom != nullptr && top<CreateAccountVerifyScreen>() == nullptr; }));
    EXPECT_EQ(followUpOpenedFrom, page);
    EXPECT_FALSE(followUpFlag);
    // The sign-up page waits for the follow-up page, then closes since the account is verified.
    settle();
    EXPECT_NE(topPage(), below);
    root->requestBack();
    ASSERT_TRUE(waitFor([&] { return topPage() == below; }));
    ASSERT_TRUE(userModel->user().has_value());
    EXPECT_EQ(userModel->user()->verified, 1);
}

TEST_F(SignUpTest, LeavingTheCodePageKeepsTheSignUpOpenAndTheAccountUnverified)
{
    CreateAccountScreen* page = openSignUp();
    fillIn(page, "nia@tambrix.example");
    click(page->termsRow());
    settle(50);
    click(page->createButton());
    ASSERT_TRUE(waitFor([&] { return top<CreateAccountVerifyScreen>() != nullptr; }));
    // Going back from the code page without a code still opens the follow-up page, so a second
    // step back is needed to reach the sign-up page.
    root->requestBack();
    ASSERT_TRUE(waitFor([&] { return followUpOpenedFrom != nullptr; }));
    root->requestBack();
    ASSERT_TRUE(waitFor([&] { return topPage() == page; }));
    // The wait above ends the moment the sign-up page is on top. A verified account would make
    // that page close shortly after, so the extra time shows that it stays open here.
    settle();
    EXPECT_EQ(topPage(), page);
    ASSERT_TRUE(userRowExists());
    EXPECT_EQ(UserDatabaseService::getUserFromDatabase()->verified, 0);
}

TEST_F(SignUpTest, AServerRefusalShowsItsMessageAndTheLinkReplacesThePageWithTheLogIn)
{
    CreateAccountScreen* page = openSignUp();
    // The double already has an account with this address, which makes it refuse the registration.
    fillIn(page, "demo@tambrix.example");
    click(page->termsRow());
    settle(50);
    click(page->createButton());
    ASSERT_TRUE(waitFor([&] { return page->banner()->state().has_value() && !page->isBusy(); }));
    settle();
    EXPECT_EQ(page->banner()->messageText(), "This email account already exists. Please try to log in.");
    EXPECT_FALSE(userRowExists());

    emit page->logInLink()->linkActivated("login");
    ASSERT_TRUE(waitFor([&] { return top<LoginScreen>() != nullptr; }));
    settle();
    // Two pages are left, the label and the log-in. Had the log-in been pushed over the sign-up
    // page, the depth would be 3.
    EXPECT_EQ(root->depth(), 2);
}

TEST_F(SignUpTest, ThePolicyLinksOpenTheirPagesWithoutTickingTheBox)
{
    std::vector<QUrl> opened;
    // install() hands back the opener it replaces. The new one holds a reference to the local
    // list, so the old one is put back before the first ASSERT, which could leave the test early.
    const Browser::Opener previous = Browser::install([&](const QUrl& url) { opened.push_back(url); });
    CreateAccountScreen* page = openSignUp();
    emit page->consent()->linkActivated("terms");
    emit page->consent()->linkActivated("privacy");
    settle(50);
    Browser::install(previous);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].toString().endsWith("/pages/terms-and-conditions"));
    EXPECT_TRUE(opened[1].toString().endsWith("/pages/privacy-notice"));
    EXPECT_FALSE(page->termsAccepted());
}

TEST_F(SignUpTest, TheSignedOutContentOpensTheLogInAndClosesItsPageAfterward)
{
    below = new QLabel("below");
    show(below);
    auto* content = new AccountSignedOutScreen(nullptr, SignUpLocation::account);
    pushModal(content);
    screenshot("accounts-signed-out");
    EXPECT_TRUE(content->carousel()->pagesShowContent());
    content->carousel()->setPosition(0.5);
    EXPECT_DOUBLE_EQ(content->carousel()->greyDotLeft(), 8.0);

    click(content->logInButton());
    ASSERT_TRUE(waitFor([&] { return top<LoginScreen>() != nullptr; }));
    root->requestBack(); // leaves the log-in; the content then closes its own page
    ASSERT_TRUE(waitFor([&] { return topPage() == below; }));
}

TEST_F(SignUpTest, ALowCarouselShowsEmptyPagesButKeepsItsIndicator)
{
    auto* carousel = new SignedOutCarouselWidget;
    // At this height the pages give up their content, while the next test still gets content at
    // 340 and 310.
    carousel->setFixedHeight(250);
    show(carousel);
    EXPECT_FALSE(carousel->pagesShowContent());
    EXPECT_TRUE(carousel->indicatorRect().bottom() < carousel->height());
}

TEST_F(SignUpTest, AGlideMovesThePagesWithoutScalingTheirPicturesAgain)
{
    // Low enough that the pictures are scaled down to fit.
    auto* carousel = new SignedOutCarouselWidget;
    carousel->setFixedSize(375, 340);
    show(carousel);
    ASSERT_TRUE(carousel->pagesShowContent());
    QList<QLabel*> pictures;
    // The carousel may hold other labels as well; the ones that show a picture are told apart by
    // their "asset" property.
    for (QLabel* label : carousel->findChildren<QLabel*>())
        if (label->property("asset").isValid())
            pictures.append(label);
    ASSERT_EQ(pictures.size(), 3);
    // A QPixmap keeps its cache key when it is copied and gets a new one when it is made anew.
    // Equal keys therefore mean that the label still holds the same scaled picture.
    const auto shown = [&] {
        QList<qint64> keys;
        for (const QLabel* picture : pictures)
            keys.append(picture->pixmap().cacheKey());
        return keys;
    };
    const QList<qint64> before = shown();
    // The label's parent is what moves in a glide; the label's own x is relative to that parent
    // and would not show it.
    const int secondPageLeft = pictures[1]->parentWidget()->x();

    carousel->setPosition(0.4);
    carousel->setPosition(0.8);
    EXPECT_LT(pictures[1]->parentWidget()->x(), secondPageLeft) << "the pages moved";
    EXPECT_EQ(shown(), before) << "each frame of a glide scaled the pictures again";

    // The counterpart to the glide: going from 340 to 310 in height has to scale the pictures
    // again, or the equal keys above could come from pictures that never change. The events are
    // processed so that the resize has taken effect before the keys are read.
    carousel->setFixedSize(375, 310);
    QCoreApplication::processEvents();
    ASSERT_TRUE(carousel->pagesShowContent());
    const QList<qint64> lower = shown();
    for (int page = 0; page < 3; ++page)
        EXPECT_NE(lower[page], before[page]) << "a lower carousel shows page " << page << "'s picture at its new size";
}
