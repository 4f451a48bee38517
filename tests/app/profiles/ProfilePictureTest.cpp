// The round profile picture: its placeholder and picture forms, the overlay sign's size, and one download
// for a picture shown twice, against the account server's double.
#include "ApiTestFixture.h"
#include "utils/navigation/HeroController.h"
#include "AppTestSupport.h"
#include "ProfileWindow.h"
#include "ProfileTestPrinters.h"

#include "utils/images/NetworkImageCache.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/profile/ProfilePictureDetailWidget.h"
#include "widgets/profile/ProfilePictureWidget.h"

#include <QTemporaryDir>
#include <QTest>

TEST(ProfilePicturePainter, theOverlaySignIsFullSizeOnlyAboveARadiusOf50)
{
    // The middle row is the edge case: a radius of exactly 50 still gets the small sign of 25.
    const struct
    {
        qreal radius;
        qreal side;
    } cases[] = { { 25, 25 }, { 50, 25 }, { 60, 50 } };
    for (const auto& c : cases)
        EXPECT_EQ(ProfilePicturePainter::overlayIconSide(c.radius), c.side) << c.radius;
}

TEST(ProfilePicturePainter, theOverlayDarkensTheWholeSquareInsideTheCircle)
{
    QImage plain(50, 50, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. Filling it first means that alpha 0 in the corner
    // proves the painter left that pixel alone.
    plain.fill(Qt::transparent);
    // The copy shares its pixels until it is painted on and then detaches, so the two drawings do
    // not mix.
    QImage muted = plain;
    ProfilePicturePainter painter;
    {
        // The block ends the QPainter before the image is used again.
        QPainter p(&plain);
        painter.paint(p, plain.size());
    }
    painter.overlay = ProfilePictureOverlay::mute;
    {
        QPainter p(&muted);
        painter.paint(p, muted.size());
    }
    EXPECT_EQ(plain.pixelColor(0, 0).alpha(), 0) << "clipped to the circle";
    // The pixel lies 19 above the centre, inside the circle of radius 25. Even a centred sign of
    // side 25 would start at y = 12.5, so the darker value at y = 6 comes from the overlay and not
    // from the sign.
    EXPECT_LT(muted.pixelColor(25, 6).lightness(), plain.pixelColor(25, 6).lightness());
}

TEST(ProfilePictureWidget, withoutAUsableAddressItIsThePlaceholderWithoutHeroOrTap)
{
    ProfileWindow window;
    // Four ways to have no usable address: none at all, a local file, a scheme other than the
    // web's, and plain words.
    const std::optional<QString> addresses[] = { std::nullopt, QStringLiteral("file:///etc/passwd"),
        QStringLiteral("ftp://pictures.example/a.png"), QStringLiteral("not an address") };
    for (const auto& address : addresses)
    {
        // A tag and enlarging are both asked for, so when neither takes effect the address is the
        // reason. The size stays twice the radius, 50 by 50, without a picture.
        auto* picture = window.add(new ProfilePictureWidget({ .imageUrl = address, .radius = 25,
            .heroTag = QStringLiteral("follow1"), .enlargeOnTap = true }));
        EXPECT_FALSE(picture->hasNetworkPicture());
        EXPECT_FALSE(picture->opensDetailOnTap());
        EXPECT_TRUE(picture->activeHeroTag().isEmpty());
        EXPECT_TRUE(picture->property(HeroController::tagProperty).toString().isEmpty()) << "no shared element";
        EXPECT_EQ(picture->size(), QSize(50, 50));
    }
    auto* online = window.add(new ProfilePictureWidget({ .imageUrl = QStringLiteral("https://pictures.example/a.png"),
        .radius = 60, .heroTag = QStringLiteral("profile"), .enlargeOnTap = true }));
    EXPECT_TRUE(online->opensDetailOnTap());
    EXPECT_EQ(online->activeHeroTag(), "profile");
    // The address is usable here, but enlarging was not asked for, and by default a tap does
    // nothing.
    auto* noTap = window.add(new ProfilePictureWidget({ .imageUrl = QStringLiteral("https://pictures.example/a.png") }));
    EXPECT_FALSE(noTap->opensDetailOnTap());
}

class ProfilePictureDownloadTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because the server and the sign-in used below come from it; TearDown
        // undoes the steps in reverse.
        ApiTestFixture::SetUp();
        ASSERT_TRUE(files.isValid());
        // The cache writes to a new temporary folder, so no picture from an earlier run can hide a
        // download.
        NetworkImageCache::install(std::make_unique<NetworkImageCache>(NetworkImageCache::Options { files.path(), {} }));
        signIn();
        // Drops the requests made by signing in, so the journal holds what the test itself causes.
        server->clearJournal();
    }
    void TearDown() override
    {
        // The cache is taken out while its folder and the server still exist.
        NetworkImageCache::install(nullptr);
        ApiTestFixture::TearDown();
    }
    QString picture() const { return server->url().resolved(QUrl(QStringLiteral("/courses/3/image"))).toString(); }

    QTemporaryDir files;
};

TEST_F(ProfilePictureDownloadTest, aPictureShownTwiceIsDownloadedOnceAndEnlargesOnTap)
{
    Theme::registerFonts();
    QWidget window;
    window.resize(375, 500);
    auto* navigator = new Navigator(&window);
    navigator->resize(window.size());
    auto* page = new QWidget;
    navigator->push(new PageRoute(page));
    window.show();
    auto* first = new ProfilePictureWidget({ .imageUrl = picture(), .radius = 60, .heroTag = QStringLiteral("profile"),
        .enlargeOnTap = true }, page);
    auto* second = new ProfilePictureWidget({ .imageUrl = picture(), .radius = 25, .heroTag = QStringLiteral("follow1") }, page);
    second->move(0, 130);
    // The window is already visible, and Qt keeps a child added after that hidden until it is
    // shown explicitly.
    first->show();
    second->show();
    // Both pictures ask for the same address at nearly the same time, so the single request
    // counted below also covers a second ask made before the first has finished.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return first->showsPicture() && second->showsPicture(); }, 15000));
    EXPECT_EQ(server->requestsTo("GET", "/courses/3/image").size(), 1u);
    // Waits out the fade so that the saved picture is not caught halfway.
    QTest::qWait(ProfilePictureWidget::fadeMs + 50);
    page->grab().save("artefacts/profile-pictures.png");

    QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
    ASSERT_EQ(navigator->depth(), 2);
    auto* detail = navigator->findChild<ProfilePictureDetailWidget*>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->heroTag(), "profile");
    // Both ends of the flight carry the tag: the small picture and the enlarged one.
    EXPECT_EQ(first->property(HeroController::tagProperty).toString(), "profile");
    EXPECT_EQ(detail->pictureView()->property(HeroController::tagProperty).toString(), "profile");
    EXPECT_FALSE(detail->pictureView()->size().isEmpty()) << "the picture the small view holds stands in at once";
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return detail->showsPicture(); }, 5000));
    // A tap near the corner closes the enlarged view. The route may leave later than the tap,
    // hence the wait for the depth.
    QTest::mouseClick(detail, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return navigator->depth() == 1; }, 5000));
    EXPECT_EQ(server->requestsTo("GET", "/courses/3/image").size(), 1u);

    QTest::mouseClick(second, Qt::LeftButton, {}, second->rect().center());
    EXPECT_EQ(navigator->depth(), 1) << "this picture does not enlarge";
}
