/*
 * Tests the profile editor from the typed or picked input to the request body, the stored user and
 * the picture on the screen. SetUp() replaces the two hooks that would open system dialogs: a test
 * puts its answers into turns and picked, then works the page as a user would. Text and birth date
 * go out as updates, which updates() reads back from the double's journal. Photos take the way
 * through the picture sheet, are uploaded, and are fetched again with servedPhoto() to look at
 * their pixels.
 */
#include "AccountSettingsFixture.h"
#include "PhotoFixtures.h"

#include "screens/account/EditProfileHooks.h"
#include "screens/account/EditProfileScreen.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/ProfileWidget.h"
#include "widgets/TambrixToastWidget.h"
#include "widgets/account/ActivityIndicator.h"
#include "widgets/account/ProfilePictureSheet.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixTextField.h"
#include "widgets/profile/ProfilePictureWidget.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

using tambrix::test::nearColour;

// The profile editor of the signed-in demo teacher against the double, with the date popup and the file
// picker answered by the test.
class EditProfileTest : public AccountSettingsFixture
{
protected:
    void SetUp() override
    {
        AccountSettingsFixture::SetUp();
        EditProfileHooks& hooks = EditProfileHooks::shared();
        // Stands for one opening of the date popup: it notes the date it was opened with, reports
        // each prepared turn in order and closes at once. The turns are then used up, so the next
        // opening reports none unless the test sets new ones. The coroutine reaches the fixture
        // through the lambda object, which has to stay in the hook while it runs.
        hooks.showBirthDatePicker = [this](QWidget*, std::optional<QDate> stored, std::function<void(QDate)> onChange) -> QCoro::Task<> {
            pickerStarts.push_back(stored);
            for (QDate turn : turns)
                onChange(turn);
            turns.clear();
            co_return;
        };
        // An empty optional plays the user who closes the picker without choosing a file.
        hooks.pickPhotoFile = [this](QWidget*) -> QCoro::Task<std::optional<QString>> { co_return picked; };
        signInDemo();
        auto* first = new QWidget;
        show(first);
        page = new EditProfileScreen(*userModel);
        TambrixNavigator::push(first, page);
        settle();
        // The login and the opening of the page have left requests and events behind; from here on
        // only the test's own are counted.
        server->clearJournal();
        analytics->names.clear();
    }
    // Return is what commits a field, so typing alone would not send anything to check.
    void finish(TambrixTextField* field, const QString& text)
    {
        type(field, text);
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        settle();
    }
    std::vector<AccountServerProcess::Json> updates()
    {
        std::vector<AccountServerProcess::Json> bodies;
        for (const auto& entry : server->requestsTo("PUT", "/users/self"))
            bodies.push_back(AccountServerProcess::Json::parse(entry["body"].get<std::string>()));
        return bodies;
    }
    bool waitForUpdates(size_t count)
    {
        // Also waits for the page to be idle, since the double has the request in its journal
        // before the page has dealt with the answer.
        return waitFor([&] { return updates().size() >= count && !page->isBusy(); });
    }
    // The one of its kind that a route of the window still shows (closed ones wait for deletion).
    template <class Widget>
    Widget* shown() const
    {
        for (Widget* widget : window.findChildren<Widget*>())
            if (root->holds(widget))
                return widget;
        return nullptr;
    }
    ProfilePictureSheet* openSheet()
    {
        click(page->changePictureButton());
        settle();
        return shown<ProfilePictureSheet>();
    }
    QString writeFile(const QByteArray& bytes, const char* suffix)
    {
        // The counter gives each file its own name, such as photo1.png and photo2.jpeg, so a later
        // photo does not replace an earlier one.
        const QString path = files.filePath(QStringLiteral("photo%1.%2").arg(++fileCount).arg(suffix));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    QString writeImage(const QImage& image, const char* format) { return writeFile(tambrix::test::encodeImage(image, format), format); }
    // The photo the double serves at the address the stored user now holds.
    QImage servedPhoto()
    {
        // Without a stored address the request fails and the image stays null, which the callers'
        // size checks would show.
        const QString address = userModel->user()->profilePictureUrl.value_or(QString());
        QNetworkAccessManager network;
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(address)));
        waitFor([&] { return reply->isFinished(); });
        QImage image = QImage::fromData(reply->readAll(), "JPEG");
        reply->deleteLater();
        return image;
    }
    bool uploadEnded()
    {
        // Both the indicator and the sheet have to be gone. This says that the upload is over, not
        // that it succeeded.
        return waitFor([&] { return shown<ActivityIndicator>() == nullptr && shown<ProfilePictureSheet>() == nullptr; });
    }

    EditProfileScreen* page = nullptr;
    std::vector<std::optional<QDate>> pickerStarts;
    std::vector<QDate> turns;
    std::optional<QString> picked;
    // Removes itself with the photos written into it when the fixture is destroyed.
    QTemporaryDir files;
    int fileCount = 0;
};

TEST_F(EditProfileTest, TheFormShowsTheStoredUser)
{
    EXPECT_EQ(page->nameField()->text(), userModel->user()->name.value_or(QString()));
    EXPECT_EQ(page->usernameField()->text(), userModel->user()->username.value_or(QString()));
    // The demo user has no birth date, and the dash takes its place.
    EXPECT_EQ(page->birthDateText()->text(), "-");
    EXPECT_TRUE(page->locationRow()->hasDisclosure());
    EXPECT_FALSE(page->birthDateRow()->hasDisclosure());
    screenshot("account-edit-profile");
}

TEST_F(EditProfileTest, AnUnchangedNameSendsNothingButItsEvent)
{
    const QString stored = page->nameField()->text();
    finish(page->nameField(), stored);
    // Blanks are cut before the comparison with the stored name, so this counts as unchanged as
    // well. The event is logged for each commit, whether or not anything is sent.
    finish(page->nameField(), "  " + stored + " ");
    EXPECT_TRUE(updates().empty());
    EXPECT_EQ(analytics->names, QStringList({ "name_changed", "name_changed" }));

    finish(page->nameField(), " Dana Drums ");
    ASSERT_TRUE(waitForUpdates(1));
    const auto body = updates().at(0);
    EXPECT_EQ(body["newName"], "Dana Drums");
    // Fields the user did not touch go out as null, so an update names only what has changed.
    EXPECT_TRUE(body["newUsername"].is_null());
    EXPECT_EQ(body["privateProfile"], false);
    EXPECT_TRUE(body["dateOfBirth"].is_null());
    EXPECT_EQ(userModel->user()->name, "Dana Drums");
}

TEST_F(EditProfileTest, ARefusedNameOrUsernameShowsItsTextAndBlocksFurtherSends)
{
    // One character over the limit of 50.
    finish(page->nameField(), QString(51, QChar('n')));
    EXPECT_EQ(page->banner()->messageText(), "Name can't be longer than 50 characters.");
    // The banner holds back every send, the birth date's included, until it is closed.
    turns = { QDate(1990, 5, 17) };
    page->openBirthDatePicker();
    settle();
    EXPECT_TRUE(updates().empty());
    screenshot("account-edit-profile-refused");

    // A valid name closes the banner and is sent. Waiting for the first update also confirms that
    // nothing had gone out before.
    finish(page->nameField(), "Dana");
    ASSERT_TRUE(waitForUpdates(1));
    // The double has this name for another account, so it is the server that refuses it, not the
    // page.
    finish(page->usernameField(), "drummer1");
    ASSERT_TRUE(waitFor([&] { return page->banner()->state() == FormValidationState::usernameExists; }));
    EXPECT_EQ(page->banner()->messageText(), "That username is already taken.");
}

TEST_F(EditProfileTest, TheChosenBirthDateGoesOutAgainWithLaterSends)
{
    // Opening and closing without a turn sends nothing; the picker starts with nothing stored.
    page->openBirthDatePicker();
    settle();
    EXPECT_TRUE(updates().empty());
    ASSERT_EQ(pickerStarts.size(), 1u);
    EXPECT_EQ(pickerStarts[0], std::nullopt);

    // Two turns in one opening: only the date left at the end is sent, so the first update already
    // holds 1990 and the date of 1991 does not appear in it.
    turns = { QDate(1991, 1, 1), QDate(1990, 5, 17) };
    page->openBirthDatePicker();
    ASSERT_TRUE(waitForUpdates(1));
    EXPECT_EQ(updates().at(0)["dateOfBirth"], "1990-05-17T00:00:00.000Z");
    EXPECT_TRUE(updates().at(0)["newName"].is_null());
    EXPECT_EQ(page->birthDateText()->text(), "5/17/1990");

    finish(page->usernameField(), "dana_drums");
    ASSERT_TRUE(waitForUpdates(2));
    EXPECT_EQ(updates().at(1)["newUsername"], "dana_drums");
    // The username is the only new input, yet the date chosen earlier goes along.
    EXPECT_EQ(updates().at(1)["dateOfBirth"], "1990-05-17T00:00:00.000Z");

    page->openBirthDatePicker();
    settle();
    // The popup now opens on the chosen date instead of on nothing.
    EXPECT_EQ(pickerStarts.back(), QDate(1990, 5, 17));
}

TEST_F(EditProfileTest, ALandscapePhotoUploadsAsItsMiddleSquareAndIsShown)
{
    // Without a picture there is nothing to delete, so the sheet leaves that row out.
    EXPECT_EQ(openSheet()->deleteRow(), nullptr);
    // 3000 × 2000 scales to 1536 × 1024 and keeps source columns 500 to 2500.
    QImage photo(3000, 2000, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QPainter painter(&photo);
    painter.fillRect(500, 0, 2000, 2000, Qt::green);
    // The blue strip marks the left edge of the part to be kept, the red sides what has to be cut
    // off.
    painter.fillRect(500, 0, 60, 2000, Qt::blue);
    painter.end();
    picked = writeImage(photo, "png");
    click(shown<ProfilePictureSheet>()->chooseRow());
    // A short wait, so that the indicator is seen while the upload is still running.
    settle(100);
    EXPECT_NE(shown<ActivityIndicator>(), nullptr);
    ASSERT_TRUE(uploadEnded());
    // Sent once the indicator has gone.
    EXPECT_TRUE(waitFor([&] { return analytics->names.contains("profile_picture_changed"); }));
    const auto uploads = server->requestsTo("POST", "/users/self/profile");
    ASSERT_EQ(uploads.size(), 1u);
    // The picked file was a PNG, so the photo is encoded anew before it is sent.
    EXPECT_EQ(uploads[0]["files"][0]["contentType"], "image/jpeg");

    const QImage served = servedPhoto();
    EXPECT_EQ(served.size(), QSize(1024, 1024));
    // The scale is 1024 / 2000 = 0.512, so the 60 blue columns become about 31 and column 10 lies
    // within them. Column 1015 comes from source column 500 + 1015 / 0.512, about 2482, just
    // inside the green that ends at 2500. A cut that was off by some 20 source columns would show
    // red or miss the blue.
    EXPECT_TRUE(nearColour(served.pixel(10, 512), Qt::blue));
    EXPECT_TRUE(nearColour(served.pixel(100, 512), Qt::green));
    EXPECT_TRUE(nearColour(served.pixel(1015, 512), Qt::green));

    // The page shows the served photo once it has faded in.
    ASSERT_TRUE(waitFor([&] {
        // Looked up anew at each try, so the wait also works if the page puts another widget in
        // the picture's place.
        auto* picture = qobject_cast<ProfilePictureWidget*>(page->picture());
        return picture != nullptr && picture->showsPicture()
            && nearColour(picture->grab().toImage().pixel(picture->rect().center()), Qt::green);
    }));
    const QImage shot = screenshot("account-edit-profile-photo");
    // Finds the picture's centre in window coordinates, because the screenshot is of the whole
    // window and not of the widget.
    const QPoint centre = page->picture()->mapTo(&window, page->picture()->rect().center());
    EXPECT_TRUE(nearColour(shot.pixel(centre), Qt::green));

    // With a picture the sheet offers to delete it.
    EXPECT_NE(openSheet()->deleteRow(), nullptr);
}

TEST_F(EditProfileTest, ATurnedPhotoArrivesUpright)
{
    // Stored tall, blue above green; the tag turns it a quarter clockwise: wide, green left, blue right.
    QImage tall(400, 800, QImage::Format_RGB32);
    tall.fill(Qt::green);
    QPainter painter(&tall);
    painter.fillRect(0, 0, 400, 400, Qt::blue);
    painter.end();
    picked = writeFile(tambrix::test::withOrientationSix(tambrix::test::encodeImage(tall, "jpeg")), "jpeg");
    // Checks the test's own file first: if the tag were not readable, the photo would prove
    // nothing about turning.
    ASSERT_EQ(QImageReader(*picked).transformation(), QImageIOHandler::TransformationRotate90);
    openSheet();
    click(shown<ProfilePictureSheet>()->chooseRow());
    ASSERT_TRUE(uploadEnded());
    const QImage served = servedPhoto();
    // Turned, the photo is 800 × 400; its middle square of 400 is enlarged to 1024, and the border
    // between the colours falls at column 512. Columns 200 and 900 lie well to either side of it.
    ASSERT_EQ(served.size(), QSize(1024, 1024));
    EXPECT_TRUE(nearColour(served.pixel(200, 512), Qt::green));
    EXPECT_TRUE(nearColour(served.pixel(900, 512), Qt::blue));
}

TEST_F(EditProfileTest, EachPhotoProblemShowsItsToast)
{
    QImage small(64, 64, QImage::Format_RGB32);
    small.fill(Qt::gray);
    // A valid photo, so in the cases that use it only the server's fault can be the cause of the
    // toast.
    const QString goodPhoto = writeImage(small, "png");
    const QString notAnImage = files.filePath("notes.txt");
    QFile text(notAnImage);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("certainly not a picture");
    text.close();
    struct Case
    {
        const char* what;
        std::optional<QString> file;
        AccountServerProcess::Json fault; // null: the server answers as usual
        const char* toast;
        // False only for the cancelled choice: with no file there is no upload, and the sheet
        // stays open for another try.
        bool sheetCloses;
    };
    using Json = AccountServerProcess::Json;
    const Json upload = { { "path", "/users/self/profile" }, { "times", -1 } };
    // Adds a case's own entries to a copy of the common fault. With a kind of "drop" the result
    // has the path, the times and that kind, and the common part stays as it was for the next
    // case.
    const auto with = [&](Json extra) {
        Json fault = upload;
        fault.update(extra);
        return fault;
    };
    const Case cases[] = {
        { "cancelled", std::nullopt, nullptr, "Couldn't find photo, please try again", false },
        { "not an image", notAnImage, nullptr, "Couldn't upload photo, please try again", true },
        { "unreadable", files.filePath("missing.jpg"), nullptr, "Couldn't upload photo, please try again", true },
        { "too large", goodPhoto, with({ { "kind", "status" }, { "status", 413 }, { "code", "file-too-large" } }), "Image too large, try again.", true },
        // The server answered: not an offline message.
        { "server error", goodPhoto, with({ { "kind", "status" }, { "status", 500 }, { "code", "internal-error" } }),
            "Couldn't upload photo, please try again", true },
        { "HTML answer", goodPhoto, with({ { "kind", "malformed" }, { "status", 200 }, { "body", "<html>portal</html>" } }),
            "Couldn't upload photo, please try again", true },
        { "no answer", goodPhoto, with({ { "kind", "drop" } }), "You are offline. Internet connection is required to upload your photo.", true },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Toasts of the previous case are deleted at once, so the list compared below can hold
        // only the new one.
        for (TambrixToastWidget* toast : window.findChildren<TambrixToastWidget*>())
            delete toast;
        if (!c.fault.is_null())
            server->armFault(c.fault);
        picked = c.file;
        ProfilePictureSheet* sheet = openSheet();
        ASSERT_NE(sheet, nullptr);
        click(sheet->chooseRow());
        if (c.sheetCloses)
        {
            ASSERT_TRUE(uploadEnded());
        }
        ASSERT_TRUE(waitFor([&] { return !toasts().isEmpty(); }));
        // Compares the whole list, so a second toast for the same problem would fail too.
        EXPECT_EQ(toasts(), QStringList({ c.toast }));
        if (!c.sheetCloses)
        {
            EXPECT_EQ(shown<ActivityIndicator>(), nullptr);
            // The sheet is still open after a cancelled choice and is closed here, so that the
            // next case opens its own.
            root->requestBack();
            settle();
        }
        server->clearFaults();
    }
    // After all these failures the stored user must still be without a picture address.
    EXPECT_FALSE(userModel->user()->profilePictureUrl.has_value());
}
