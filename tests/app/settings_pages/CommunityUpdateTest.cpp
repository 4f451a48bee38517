// The pages after account creation offscreen over a real user model, with the profile update answered by a
// recording stand-in: the location page's editor and buttons, the picture and its sheet, the date popup's
// save (once, only after a turn, with the one date field set) and the way back to the sign-up page.
#include "LayoutCheck.h"
#include "PagesFixture.h"

#include "AppTestSupport.h"

#include "models/classes/LocationHelper.h"
#include "models/provider/UserModel.h"
#include "screens/account/SettingsHooks.h"
#include "screens/settings/CommunityUpdateHooks.h"
#include "screens/settings/CommunityUpdateScreen3.h"
#include "screens/settings/CommunityUpdateScreen4.h"
#include "utils/Clock.h"
#include "widgets/ProfileWidget.h"
#include "widgets/elements/DateWheelPicker.h"
#include "widgets/elements/SnappingWheel.h"
#include "widgets/account/ProfilePictureSheet.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixTextField.h"
#include "widgets/location/LocationEditWidget.h"
#include "widgets/profile/ProfilePictureWidget.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/settings/BirthDatePopup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <algorithm>
#include <stdexcept>

namespace {

// City, country, picture and birth date are left unset; the tests rely on these gaps and fill in
// only what a case needs.
User newUser()
{
    User user;
    user.id = 11;
    user.email = QStringLiteral("new.drummer@example.com");
    user.verified = 1;
    return user;
}

} // namespace

// Runs the pages over a real UserModel and replaces only the update call. Two flags steer that
// replacement: holdUpdate keeps a save pending until the gate timer fires, and updateFails makes
// it throw.
class CommunityUpdateTest : public PagesFixture
{
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        Clock::setShared(&clock);
        SettingsHooks::reset();
        CommunityUpdateHooks::reset();
        // Stands in for the server: it records the request, may wait or fail, then writes the
        // given fields into the user model, which is how the pages learn of the change. The
        // request is taken by value because the coroutine may suspend. The captured fixture
        // pointer lives in the stored lambda, so the hook must not be reset while a save is held.
        SettingsHooks::shared().updateUser = [this](UpdateUserRequest request) -> QCoro::Task<> {
            // Recorded before the wait and the throw, so held and refused saves count as sent as
            // well.
            requests.push_back(request.toJson());
            if (holdUpdate)
                co_await qCoro(&gate, &QTimer::timeout);
            if (updateFails)
                throw std::runtime_error("refused");
            User stored = *user->user();
            // Only fields present in the request are applied; an absent one leaves the stored
            // value alone.
            if (request.dateOfBirth)
                stored.dateOfBirth = QDateTime::fromString(*request.dateOfBirth, Qt::ISODateWithMs);
            // An empty country code removes the stored one, while an absent code keeps it.
            if (request.countryCode)
                stored.countryCode = request.countryCode->isEmpty() ? std::nullopt : request.countryCode;
            if (request.city)
                stored.city = request.city;
            user->setUser(stored);
        };
        // The gate stays closed until a test starts it, then fires once on a following pass of the
        // event loop.
        gate.setSingleShot(true);
        gate.setInterval(0);
        // Marks the place the flow has to return to: it lies below the tested pages and is handed
        // to them as their target.
        signUp = new QLabel("sign-up page");
        signUp->setObjectName("signUpPage");
        navigator->push(new PageRoute(signUp));
        advance(400);
    }

    // The hook and the shared clock point into this fixture but are held outside it, so both are
    // detached before its members go. The pages are taken down first, while these are still in
    // place.
    void TearDown() override
    {
        PagesFixture::TearDown();
        SettingsHooks::reset();
        CommunityUpdateHooks::reset();
        Clock::setShared(nullptr);
    }

    // Reaches the second page the way a user does, by the location page's secondary button. That
    // button has a text only while the location is incomplete, which holds for records from
    // newUser(). The previous user model is replaced, so no page built on it may still be open.
    // Gives null if another page is on top.
    CommunityUpdateScreen4* openPictureAndBirthday(User record)
    {
        user = std::make_unique<UserModel>(record);
        navigator->push(new PageRoute(new CommunityUpdateScreen3(signUp, false, *user)));
        advance(400);
        auto* location = qobject_cast<CommunityUpdateScreen3*>(topPage());
        QTest::mouseClick(location->bottomBar()->secondaryButton(), Qt::LeftButton);
        advance(600);
        return qobject_cast<CommunityUpdateScreen4*>(topPage());
    }

    BirthDatePopup* popup() const { return qobject_cast<BirthDatePopup*>(topPage()); }

    // Closes the popup by a click beside it. The point is in window coordinates, so the widget
    // found there gets it mapped into its own. It has to stay clear of the popup if the window
    // size or the popup's place changes.
    void closePopupOutside()
    {
        const QPoint outside(200, 100);
        QWidget* barrier = window.childAt(outside);
        QTest::mouseClick(barrier, Qt::LeftButton, {}, barrier->mapFrom(&window, outside));
        advance(400);
    }

    // A fixed time keeps the results independent of the day the tests run.
    ManualClock clock { QDateTime(QDate(2026, 12, 27), QTime(9, 0)) };
    std::unique_ptr<UserModel> user;
    QLabel* signUp = nullptr;
    // The request bodies in the order they were sent.
    std::vector<nlohmann::ordered_json> requests;
    bool holdUpdate = false;
    bool updateFails = false;
    QTimer gate;
};

// City and country must both be there, and an empty city counts as missing: "" with DE stays
// incomplete. The two buttons exclude each other, so the secondary one loses its text exactly when
// the main one is enabled.
TEST_F(CommunityUpdateTest, TheLocationPageOffersNextOnlyOnceTheLocationIsComplete)
{
    struct Case
    {
        std::optional<QString> city;
        std::optional<QString> country;
        bool complete;
    };
    const Case cases[] = {
        { std::nullopt, std::nullopt, false },
        { QString(""), QString("DE"), false },
        { QString("Berlin"), std::nullopt, false },
        { QString("Berlin"), QString("DE"), true },
    };
    for (const Case& c : cases)
    {
        User record = newUser();
        record.city = c.city;
        record.countryCode = c.country;
        // This model ends with the loop pass, so the page built on it is popped and its transition
        // run out before then.
        UserModel model(record);
        auto* page = new CommunityUpdateScreen3(signUp, false, model);
        navigator->push(new PageRoute(page));
        advance(400);
        EXPECT_EQ(page->bottomBar()->mainButton()->isButtonEnabled(), c.complete);
        EXPECT_EQ(page->bottomBar()->secondaryButton()->text().isEmpty(), c.complete);
        navigator->pop();
        advance(600);
    }
}

// Follows one save from the editor through the hook into the user model and back to the page,
// whose main button is enabled without reopening it.
TEST_F(CommunityUpdateTest, TheLocationEditorSavesThePagesUserAndUnlocksNext)
{
    user = std::make_unique<UserModel>(newUser());
    auto* page = new CommunityUpdateScreen3(signUp, false, *user);
    navigator->push(new PageRoute(page));
    advance(400);
    auto* editor = page->findChild<LocationEditWidget*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(page->bottomBar()->mainButton()->isButtonEnabled());

    const auto& countries = LocationHelper::countries();
    const auto germany = std::find_if(countries.begin(), countries.end(), [](const Country& c) { return c.code == "DE"; });
    ASSERT_NE(germany, countries.end());
    // The editor takes a position in the country list, not a code, so the position is looked up
    // and the test survives a reordered list.
    editor->chooseCountry(int(germany - countries.begin()));
    editor->cityField()->lineEdit()->setText(QStringLiteral("Berlin"));
    editor->save();
    // With neither flag set, the hook goes from recording to setUser() without suspending. Once
    // the request is seen, the user model has therefore been updated too.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return !requests.empty(); }));
    EXPECT_EQ(requests.back()["countryCode"], "DE");
    EXPECT_EQ(requests.back()["city"], "Berlin");
    EXPECT_TRUE(requests.back()["dateOfBirth"].is_null());
    EXPECT_TRUE(page->bottomBar()->mainButton()->isButtonEnabled());
    screenshot(QStringLiteral("community-update-3"));

    // Inside the page's transparent scroll area (a style sheet) the city field is one with its grey card: no
    // box of the line edit's own beside the text.
    QWidget* cityRow = editor->findChild<QWidget*>("cityRow");
    ASSERT_NE(cityRow, nullptr);
    const QImage row = cityRow->grab().toImage();
    // The reference colour is taken near the left edge of the row, at half its height.
    const QColor card = row.pixelColor(8, cityRow->height() / 2);
    // The line edit's rectangle is moved into the row's coordinates, because the grabbed image is
    // that of the row.
    const QRect field(editor->cityField()->lineEdit()->mapTo(cityRow, QPoint()), editor->cityField()->lineEdit()->size());
    // The points lie close to the field's top, right and bottom edges, where a frame or background
    // of its own would show, and away from the short text at the left.
    for (const QPoint at : { QPoint(field.right() - 4, field.top() + 1), QPoint(field.right() - 4, field.center().y()),
                             QPoint(field.center().x() + 60, field.bottom() - 1) })
        EXPECT_EQ(row.pixelColor(at), card) << at.x() << "," << at.y();
}

// The picture address is a loopback one, so the test needs no outside server: it checks that a
// network picture is set, not that it loads.
TEST_F(CommunityUpdateTest, ThePicturePageShowsTheUsersPictureAndOpensThePhotoSheet)
{
    User record = newUser();
    record.profilePictureUrl = QStringLiteral("http://127.0.0.1:9/p.jpg");
    CommunityUpdateScreen4* page = openPictureAndBirthday(record);
    ASSERT_NE(page, nullptr);
    auto* picture = page->findChild<ProfilePictureWidget*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(120, 120));
    EXPECT_TRUE(picture->hasNetworkPicture());

    auto* change = page->findChild<QPushButton*>(QStringLiteral("changeProfilePicture"));
    ASSERT_NE(change, nullptr);
    QTest::mouseClick(change, Qt::LeftButton);
    advance(600);
    auto* sheet = window.findChild<ProfilePictureSheet*>();
    ASSERT_NE(sheet, nullptr);
    // The user has a picture: the sheet offers to delete it.
    EXPECT_NE(sheet->deleteRow(), nullptr);
    // Opening the sheet must not send an update by itself.
    EXPECT_TRUE(requests.empty());
}

// The popup is opened twice: first closed untouched, which must send nothing, then closed after a
// wheel was turned, which must send one request. The 1990 date is only where the picker starts for
// a user without a birth date, so it must not be saved by looking at it.
TEST_F(CommunityUpdateTest, OpeningAndClosingThePickerSendsNothingAndATurnSendsTheDateAlone)
{
    CommunityUpdateScreen4* page = openPictureAndBirthday(newUser());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->dateText()->text(), "-");
    EXPECT_FALSE(page->bottomBar()->mainButton()->isButtonEnabled());
    screenshot(QStringLiteral("community-update-4"));

    QTest::mouseClick(page->dateRow(), Qt::LeftButton);
    advance(400);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->picker()->date(), QDate(1990, 1, 1));
    closePopupOutside();
    EXPECT_TRUE(requests.empty());

    QTest::mouseClick(page->dateRow(), Qt::LeftButton);
    advance(400);
    ASSERT_NE(popup(), nullptr);
    popup()->picker()->setDate(QDate(1995, 5, 16));
    // The date was placed by code; this key press is the turn. One step down moves the day from 16
    // to 17, the day expected in the request.
    QTest::keyClick(popup()->picker()->dayWheel(), Qt::Key_Down);
    closePopupOutside();
    ASSERT_EQ(requests.size(), 1u);
    // Read through a const reference, because operator[] on a mutable JSON object adds a missing
    // key and would upset the count below.
    const nlohmann::ordered_json& body = requests[0];
    // The chosen day is sent as midnight UTC, with no shift by the local time zone.
    EXPECT_EQ(body["dateOfBirth"], "1995-05-17T00:00:00.000Z");
    int nulls = 0;
    for (const auto& [key, value] : body.items())
        nulls += value.is_null() ? 1 : 0;
    // Fields that are not being changed are still sent, as null: ten keys, of which only the date
    // has a value.
    EXPECT_EQ(body.size(), 10u);
    EXPECT_EQ(nulls, 9);
    EXPECT_FALSE(page->isSaving());
    auto* shown = qobject_cast<CommunityUpdateScreen4*>(topPage());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->dateText()->text(), "5/17/1995");
}

// One step on the year wheel turns the starting date 1990-01-01 into 1991-01-01. After the refusal
// the page still shows "-", as the user model has no date, but pickedDate() keeps the choice for
// another attempt.
TEST_F(CommunityUpdateTest, AFailedSaveChangesNothingShownAndKeepsThePickedDate)
{
    updateFails = true;
    CommunityUpdateScreen4* page = openPictureAndBirthday(newUser());
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->dateRow(), Qt::LeftButton);
    advance(400);
    QTest::keyClick(popup()->picker()->yearWheel(), Qt::Key_Down);
    closePopupOutside();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(page->dateText()->text(), "-");
    EXPECT_EQ(page->pickedDate(), QDate(1991, 1, 1));
    EXPECT_FALSE(page->isSaving());
    updateFails = false;
    page->userChanged(); // the next close sends the kept date again
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1]["dateOfBirth"], "1991-01-01T00:00:00.000Z");
}

// The first save hangs at the gate, so the second call to userChanged() meets a save in progress
// and must not send anything.
TEST_F(CommunityUpdateTest, OneSaveAtATime)
{
    holdUpdate = true;
    CommunityUpdateScreen4* page = openPictureAndBirthday(newUser());
    ASSERT_NE(page, nullptr);
    QTest::mouseClick(page->dateRow(), Qt::LeftButton);
    advance(400);
    QTest::keyClick(popup()->picker()->yearWheel(), Qt::Key_Down);
    closePopupOutside();
    EXPECT_TRUE(page->isSaving());
    page->userChanged();
    EXPECT_EQ(requests.size(), 1u);
    // Opens the gate, then waits for the save to end, so that no coroutine is still suspended in
    // the hook when the fixture resets it.
    gate.start();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([page] { return !page->isSaving(); }));
}

// Finishing needs both the picture and the date; with either missing, the secondary button is
// offered instead. The case decides which button is clicked, and both must lead past the location
// page to the sign-up page, where the next pass starts.
TEST_F(CommunityUpdateTest, ButtonsFollowThePictureAndTheDateAndBothReturnToTheSignUpPage)
{
    struct Case
    {
        bool picture;
        bool date;
        bool doneEnabled;
        bool maybeLater;
    };
    const Case cases[] = {
        { false, false, false, true },
        { true, false, false, true },
        { false, true, false, true },
        { true, true, true, false },
    };
    for (const Case& c : cases)
    {
        User record = newUser();
        if (c.picture)
            record.profilePictureUrl = QStringLiteral("http://127.0.0.1:9/p.jpg");
        // Midnight UTC, the same form in which the picker's dates are sent.
        if (c.date)
            record.dateOfBirth = QDateTime(QDate(1990, 1, 1), QTime(0, 0), QTimeZone::utc());
        CommunityUpdateScreen4* page = openPictureAndBirthday(record);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->bottomBar()->mainButton()->isButtonEnabled(), c.doneEnabled);
        EXPECT_EQ(!page->bottomBar()->secondaryButton()->text().isEmpty(), c.maybeLater);
        if (c.maybeLater)
            QTest::mouseClick(page->bottomBar()->secondaryButton(), Qt::LeftButton);
        else
            QTest::mouseClick(page->bottomBar()->mainButton(), Qt::LeftButton);
        advance(800);
        // Two pages were opened above the sign-up page, so closing only the top one would end on
        // the location page and fail.
        EXPECT_EQ(topPage(), signUp);
    }
}

// Both pages in the tab column, where the account tab's sign-up opens them, at both window sizes and in three
// languages: the location page with nothing entered and with a complete location, the picture and birthday page
// with neither.
TEST_F(CommunityUpdateTest, BothPagesFitTheColumnInEveryLanguage)
{
    // This user has no location, picture or date, and so serves both the empty location page and
    // the picture page.
    user = std::make_unique<UserModel>(newUser());
    User located = newUser();
    located.city = QStringLiteral("Berlin");
    located.countryCode = QStringLiteral("DE");
    // A second model, so that the complete location does not alter the empty case. It is captured
    // by reference below and lives until the layout check has returned.
    UserModel complete(located);
    // Lets running transitions finish before a page is measured.
    const auto rest = [this] { advance(600); };
    tambrix::test::checkLayouts({
        { "sign-up-location", [this](QWidget* host) { return new CommunityUpdateScreen3(signUp, false, *user, host); }, rest, true },
        { "sign-up-location-complete",
            [this, &complete](QWidget* host) { return new CommunityUpdateScreen3(signUp, false, complete, host); }, rest, true },
        { "sign-up-picture-and-birthday", [this](QWidget* host) { return new CommunityUpdateScreen4(signUp, *user, host); }, rest,
            true },
    });
}
