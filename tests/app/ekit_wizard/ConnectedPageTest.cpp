/*
 * Checks the page shown once an electronic kit is connected: which kit it names, which picture it
 * loads and where its buttons lead. The kit reaches the page through the model's match, set either
 * by reporting a plugged-in device or by calling updateMatch() directly. Tests that need pictures
 * run against a local server process whose address is passed in an environment variable, and they
 * wait on the event loop for its answers. The button texts and targets are checked as a table over
 * the kind of kit and whether the onboarding is running.
 */
#include "WizardFixture.h"

#include "AccountServerProcess.h"
#include "models/provider/ElectronicDrumKitModel.h"
#include "screens/onboarding/ElectronicKitConnectedScreen.h"
#include "screens/onboarding/ElectronicKitSettingsScreen.h"
#include "widgets/onboarding/ElectronicKitPicture.h"
#include "ElectronicKitOfProviders.h"

#include <QLabel>

namespace {


} // namespace

// A new user plugs in a kit that the double knows: the device choice moves on to the connected page, which
// names the preset and shows the double's picture of it.
class ConnectedKitTest : public WizardFixture
{
protected:
    // The address is set before the base set-up, so whatever that builds already finds the local
    // server. The presets come last and supply the manufacturer that a reported device name lacks.
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning());
        qputenv("TAMBRIX_API_URL", server.url().toString().toUtf8());
        WizardFixture::SetUp();
        storePresets({ { "Demo Percussion", "Stage Kit 300" }, { "Demo Percussion", "Garage Kit 9" } });
    }
    // The reverse order of the set-up: the variable goes only after the base fixture has been torn
    // down.
    void TearDown() override
    {
        WizardFixture::TearDown();
        qunsetenv("TAMBRIX_API_URL");
    }

    // Gives null when the page on top is not the connected page, for example when the report did
    // not move the device choice on; callers assert on that before using it.
    ElectronicKitConnectedScreen* plugIn(const std::string& name)
    {
        open(new ConnectDeviceScreen);
        report({ { "", name, name } }, 1);
        return qobject_cast<ElectronicKitConnectedScreen*>(top());
    }

    // As a member it is constructed before SetUp() runs and destroyed after TearDown(), so it
    // spans the whole life of the program under test.
    AccountServerProcess server;
};

TEST_F(ConnectedKitTest, AKnownKitIsNamedAndShownWithTheServersPicture)
{
    ElectronicKitConnectedScreen* page = plugIn("Stage Kit 300");
    ASSERT_NE(page, nullptr);
    // The device choice was on top: the connected page takes its place.
    EXPECT_EQ(stack(), QStringList({ "home", "electronicKitConnectedScreen" }));
    EXPECT_EQ(page->kitNameLabel()->text(), "Demo Percussion Stage Kit 300");
    EXPECT_EQ(page->findChild<QLabel*>("drumKitConnectedTitle")->text(), "Drum Kit Connected");
    EXPECT_EQ(page->bar()->mainButton()->text(), "Continue");
    EXPECT_EQ(page->bar()->secondaryButton()->text(), "Not your Drum Module?");
    const QString address = server.url().toString() + "/electronic-drum-kits/Demo%20Percussion/Stage%20Kit%20300";
    // The picture comes over HTTP, so the test waits for the shown source to become the address
    // and prints the last source if 10 seconds pass.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return page->picture()->shownSource() == address; }, 10000))
        << page->picture()->shownSource().toStdString();
    screenshot("ekit-connected-preset");
}

TEST_F(ConnectedKitTest, APictureTheServerDoesNotHaveLeavesTheLocalOneWithoutARetry)
{
    ElectronicKitConnectedScreen* page = plugIn("Garage Kit 9");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->kitNameLabel()->text(), "Demo Percussion Garage Kit 9");
    ASSERT_TRUE(tambrix::test::runEventLoopUntil(
        [&] { return server.requestsTo("GET", "/electronic-drum-kits/Demo%20Percussion/Garage%20Kit%209").size() == 1; }, 10000));
    // The condition never holds, so this simply gives the event loop 300 ms for the server's
    // answer to arrive and for a retry, if there were one, to go out.
    tambrix::test::runEventLoopUntil([] { return false; }, 300);
    EXPECT_EQ(page->picture()->shownSource(), ElectronicKitPicture::loadingPicture);
    // Later notifications of the model do not ask again.
    electronicKit().updateMatch(electronicKit().matchedKit(), std::nullopt);
    tambrix::test::runEventLoopUntil([] { return false; }, 300);
    EXPECT_EQ(server.requestsTo("GET", "/electronic-drum-kits/Demo%20Percussion/Garage%20Kit%209").size(), 1u);
}

TEST(ElectronicKitPictureAddress, EachNameIsOneEncodedSegment)
{
    // The base ends in a slash on purpose: the expected addresses have a single slash before the
    // fixed path.
    qputenv("TAMBRIX_API_URL", "http://127.0.0.1:9/");
    struct Case
    {
        std::optional<QString> manufacturer;
        QString device;
        bool ownSetup;
        // Empty where no address may be built: no manufacturer given, an empty device name, the
        // user's own set-up, or a name of two dots, which URL resolution would read as a step up.
        // An empty manufacturer differs from a missing one and stays as an empty segment, hence
        // the double slash.
        std::optional<QString> path;
    };
    const QString longName(300, QLatin1Char('x'));
    const std::vector<Case> cases {
        { "Demo Percussion", "Stage Kit 300", false, "/Demo%20Percussion/Stage%20Kit%20300" },
        { "Beat/Works", "Session 5/7", false, "/Beat%2FWorks/Session%205%2F7" },
        { "Quote \"Co\"", "it's?#", false, "/Quote%20%22Co%22/it%27s%3F%23" },
        { "Ünï", "ドラム", false, "/%C3%9Cn%C3%AF/%E3%83%89%E3%83%A9%E3%83%A0" },
        { "", "Pad Brick", false, "//Pad%20Brick" },
        { "Maker", longName, false, "/Maker/" + longName },
        { std::nullopt, "Pad Brick", false, std::nullopt },
        { "Maker", "", false, std::nullopt },
        { "Maker", "Kit", true, std::nullopt },
        { "..", "Kit", false, std::nullopt },
    };
    for (const Case& c : cases)
    {
        const auto url = ElectronicKitPicture::address(DeviceName { c.manufacturer, c.device, c.ownSetup });
        // Presence is compared first and ends the test on a mismatch, so the expected path is
        // dereferenced below only when it exists.
        ASSERT_EQ(url.has_value(), c.path.has_value()) << c.device.toStdString();
        if (url)
        {
            // The fully encoded form keeps the escapes visible: a slash inside a name must read
            // %2F, or "Session 5/7" would become two segments.
            EXPECT_EQ(url->toString(QUrl::FullyEncoded), "http://127.0.0.1:9/electronic-drum-kits" + *c.path)
                << c.device.toStdString();
        }
    }
    // The variable belongs to the process, so tests that run later would otherwise read it too.
    qunsetenv("TAMBRIX_API_URL");
}

// The connected page's buttons by the kit it shows, inside the onboarding and outside it.
struct ButtonCase
{
    const char* name;
    std::optional<DeviceName> kit;
    bool inside;
    QString main;
    QString secondary;
    // What the main button leads to: the page on top afterwards.
    QString afterMain;
    // True where the main button's press must turn showConnectionHelp() off; the test compares
    // against the negated value.
    bool marksHelpShown;
};

class ConnectedButtonsTest : public WizardFixture, public ::testing::WithParamInterface<ButtonCase>
{
protected:
    void SetUp() override
    {
        // Set before the base set-up runs, so the program starts in the wanted mode.
        firstRun = GetParam().inside;
        WizardFixture::SetUp();
    }
};

TEST_P(ConnectedButtonsTest, TheButtonsFollowTheShownKit)
{
    const ButtonCase& c = GetParam();
    // The match is in the model before the page opens, so the first display already shows it.
    electronicKit().updateMatch(c.kit, std::nullopt);
    auto* page = open(new ElectronicKitConnectedScreen);
    EXPECT_EQ(page->shownKit(), c.kit);
    EXPECT_EQ(page->bar()->mainButton()->text(), c.main);
    EXPECT_EQ(page->bar()->secondaryButton()->text(), c.secondary);
    EXPECT_EQ(page->kitNameLabel()->text(), c.kit ? c.kit->name() : QString("Unknown Drum Module"));
    screenshot(QString("ekit-connected-") + c.name);
    page->bar()->mainButton()->click();
    step(400);
    EXPECT_EQ(top()->objectName(), c.afterMain);
    EXPECT_EQ(onboarding->showConnectionHelp(), !c.marksHelpShown);
}

// Without a kit the main button leads to the set-up page in both modes. With one, the mode
// decides: "Continue" goes on to the headphones page, "Done" returns home.
INSTANTIATE_TEST_SUITE_P(Table, ConnectedButtonsTest,
    ::testing::Values(
        ButtonCase { "none-inside", std::nullopt, true, "Set Up Drum Module", "Close", "electronicKitSettingsScreen", false },
        ButtonCase { "none-outside", std::nullopt, false, "Set Up Drum Module", "Close", "electronicKitSettingsScreen", false },
        ButtonCase { "preset-inside", DeviceName { "Demo Percussion", "Stage Kit 300", false }, true, "Continue",
            "Not your Drum Module?", "headphonesScreen", true },
        ButtonCase { "preset-outside", DeviceName { "Demo Percussion", "Stage Kit 300", false }, false, "Done",
            "Not your Drum Module?", "home", true },
        ButtonCase { "own-inside", DeviceName { std::nullopt, "My Kit", true }, true, "Continue", "Set up Drum Module?",
            "headphonesScreen", true },
        ButtonCase { "own-outside", DeviceName { std::nullopt, "My Kit", true }, false, "Done", "Set up Drum Module?", "home",
            true }),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest accepts only letters, digits and underscores in parameter names, so
        // "none-inside" becomes "none_inside".
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(WizardFixture, CloseLeavesWithoutMarkingTheHelpAndAMatchArrivingLaterIsAdoptedOnce)
{
    auto* page = open(new ElectronicKitConnectedScreen);
    EXPECT_EQ(page->shownKit(), std::nullopt);
    const DeviceName first { "Demo Percussion", "Stage Kit 300", false };
    electronicKit().updateMatch(first, std::nullopt);
    step(20);
    EXPECT_EQ(page->shownKit(), first);
    EXPECT_EQ(page->kitNameLabel()->text(), "Demo Percussion Stage Kit 300");
    // The page keeps the first kit it adopted, while the model now holds the other one; the reset
    // further down brings that one out.
    electronicKit().updateMatch(DeviceName { "Other", "Kit", false }, std::nullopt);
    step(20);
    EXPECT_EQ(page->shownKit(), first);

    // The set-up page's report replaces it, also by none; the model's match is then shown.
    page->setShownKit(std::nullopt);
    // Read before any step: the page shows no kit at first and takes over the model's match only
    // once time passes.
    EXPECT_EQ(page->bar()->mainButton()->text(), "Set Up Drum Module");
    step(20);
    EXPECT_EQ(page->shownKit(), (DeviceName { "Other", "Kit", false }));

    // The model is emptied first, otherwise the page would adopt its match again after the reset.
    electronicKit().updateMatch(std::nullopt, std::nullopt);
    page->setShownKit(std::nullopt);
    step(20);
    EXPECT_EQ(page->kitNameLabel()->text(), "Unknown Drum Module");
    page->bar()->secondaryButton()->click();
    step(400);
    EXPECT_EQ(top()->objectName(), "headphonesScreen");
    EXPECT_TRUE(onboarding->showConnectionHelp());
}
