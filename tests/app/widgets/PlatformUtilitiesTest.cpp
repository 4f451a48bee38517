/*
 * Exercises timing, asset, photo and platform helpers without waiting on real time or needing a
 * desktop service. The timing tests share a fixture whose manual clock and scheduler move
 * together, so a test sets a moment, makes a call and checks what a fake or a counter recorded.
 * Coroutine results come back through runTask, which spins the event loop until the task ends and
 * rethrows its failure in the test body. The asset tests compare chosen paths and pixel sizes at
 * several densities. The photo tests encode drawn images, send them through the preparation step
 * and probe the colours of the decoded square.
 */
#include "utils/ButtonDoubleClickListener.h"
#include "utils/Clock.h"
#include "utils/DisplayWakeLock.h"
#include "utils/MediaQueryExtension.h"
#include "utils/PlatformUtils.h"
#include "utils/Scheduler.h"
#include "utils/WakeLockHandler.h"
#include "widgets/elements/ImageButton.h"
#include "utils/images/AssetPath.h"
#include "utils/images/ImageLoader.h"
#include "utils/images/PhotoPreparation.h"

#include "AppTestSupport.h"
#include "PhotoFixtures.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The display's keep-awake facility, recording what it was asked and when.
class FakeWakeLock : public DisplayWakeLock
{
public:
    explicit FakeWakeLock(const ManualScheduler& scheduler) : scheduler(scheduler) {}
    // The body never suspends and QCoro tasks start eagerly, so the event and the flag are already
    // updated when the call returns. Tests can therefore inspect both without running an event
    // loop.
    QCoro::Task<> enable() override
    {
        events.push_back({ seconds(), true });
        on = true;
        co_return;
    }
    QCoro::Task<> disable() override
    {
        events.push_back({ seconds(), false });
        on = false;
        co_return;
    }
    QCoro::Task<bool> isEnabled() override { co_return on; }

    struct Event
    {
        double second;
        bool on;
        // Seconds are compared exactly. That works because they come from whole milliseconds
        // divided by 1000, so 20000 ms equals the literal 20.
        bool operator==(const Event&) const = default;
    };
    std::vector<Event> events;
    bool on = false;

private:
    double seconds() const { return scheduler.now().count() / 1000.0; }
    const ManualScheduler& scheduler;
};

// A clock and a scheduler stepped together.
class FakeTime : public ::testing::Test
{
protected:
    // Takes an absolute time in seconds on the scheduler's scale, not a delay. A target at or
    // before the present leaves the loop unentered, so time never runs backwards.
    void advanceTo(double second)
    {
        // Rounding matters because a value such as 624.9 has no exact double; truncating the
        // product could land one millisecond early.
        const auto target = std::chrono::milliseconds(static_cast<qint64>(std::llround(second * 1000)));
        const auto step = target - scheduler.now();
        // Step in small pieces so the clock agrees with the scheduler whenever a timer fires.
        for (auto done = std::chrono::milliseconds(0); done < step;)
        {
            const auto piece = std::min(std::chrono::milliseconds(100), step - done);
            // The clock moves before the scheduler, so a callback fired by the next line reads the
            // time at the end of this piece. The last piece is shortened to hit the target: 499 ms
            // is run as four pieces of 100 and one of 99.
            clock.advance(piece.count());
            scheduler.advance(piece);
            done += piece;
        }
    }
    ManualClock clock;
    ManualScheduler scheduler;
};

// Declaration order counts here: the handler is constructed from the lock, and both use the base
// fixture's clock and scheduler, which exist first and are destroyed last.
class WakeLockTest : public FakeTime
{
protected:
    FakeWakeLock lock { scheduler };
    WakeLockHandler handler { clock, scheduler, lock };

    // The times at which the display was let sleep.
    std::vector<double> releases() const
    {
        std::vector<double> times;
        // A renewal switches the lock off and on again, so its off half is listed too. Only the
        // last entry can be read as the final release.
        for (const auto& e : lock.events)
            if (!e.on)
                times.push_back(e.second);
        return times;
    }
};

TEST_F(WakeLockTest, TimingTable)
{
    struct Case
    {
        const char* name;
        std::vector<double> calls;
        double firstRelease;
    };
    // Times are seconds from the start of the case. In the last row 59 falls inside the window
    // opened at 0, 61 is accepted and opens another, 100 falls inside that one, and 122 is 61 s
    // after 61 and so accepted, giving 122 + 600 = 722.
    const Case cases[] = {
        { "a call 30 s later is ignored and does not move the release", { 0, 30 }, 600 },
        { "a call exactly 60 s later is still ignored", { 0, 60 }, 600 },
        { "a call 61 s later moves the release", { 0, 61 }, 661 },
        { "ignored calls do not open a new window", { 0, 59, 61, 100, 122 }, 722 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case has its own lock and handler, while the clock and scheduler carry on from the
        // previous case. Expected times are therefore offset by start.
        FakeWakeLock fake(scheduler);
        WakeLockHandler subject(clock, scheduler, fake);
        const double start = scheduler.now().count() / 1000.0;
        for (double at : c.calls)
        {
            advanceTo(start + at);
            subject.updateWakeLock();
        }
        // Probing a tenth of a second on each side pins the release down without depending on what
        // happens first at the exact instant.
        advanceTo(start + c.firstRelease - 0.1);
        EXPECT_TRUE(fake.on);
        EXPECT_TRUE(subject.isHeld());
        advanceTo(start + c.firstRelease + 0.1);
        EXPECT_FALSE(fake.on);
        EXPECT_FALSE(subject.isHeld());
        EXPECT_FALSE(subject.ignoreUntil().has_value());
        advanceTo(start + c.firstRelease + 100); // nothing more happens by itself
        EXPECT_FALSE(fake.on);
    }
}

TEST_F(WakeLockTest, ReassertsEveryTwentySecondsWhileHeld)
{
    handler.updateWakeLock();
    advanceTo(20);
    const std::vector<FakeWakeLock::Event> expected = { { 0, true }, { 20, false }, { 20, true } };
    EXPECT_EQ(lock.events, expected);
    // At 600 the thirtieth renewal would coincide with the release. The expected total of 60
    // events leaves room for the release alone, with no switching back on.
    advanceTo(600);
    // 29 renewals (at 20 … 580) and the release at 600.
    EXPECT_EQ(lock.events.size(), 1u + 2 * 29 + 1);
    EXPECT_EQ(releases().back(), 600);
    const size_t afterRelease = lock.events.size();
    advanceTo(700);
    EXPECT_EQ(lock.events.size(), afterRelease); // the re-assert timer went with the release
}

TEST_F(WakeLockTest, AfterAReleaseTheNextCallTurnsTheLockOnAgainWithAFreshTimer)
{
    handler.updateWakeLock();
    advanceTo(600);
    ASSERT_FALSE(lock.on);
    advanceTo(605);
    handler.updateWakeLock();
    EXPECT_TRUE(lock.on);
    lock.events.clear();
    // A renewal rhythm left over from the first call would fire at 620. Silence until 624.9 shows
    // the count restarted at 605.
    advanceTo(624.9);
    EXPECT_TRUE(lock.events.empty());
    advanceTo(625);
    EXPECT_EQ(lock.events.size(), 2u); // renewed 20 s after the new call
}

TEST_F(WakeLockTest, RenewalOnlyWhenTheLockIsOn)
{
    handler.updateWakeLock();
    // The flag is changed directly, so no event is recorded and the handler can learn of it only
    // by asking isEnabled(). The single event expected below is the original enable; a renewal
    // would add two more.
    lock.on = false; // the desktop dropped it
    advanceTo(20);
    EXPECT_EQ(lock.events.size(), 1u);
}

class DoublePressTest : public FakeTime
{
};

TEST_F(DoublePressTest, Table)
{
    struct Case
    {
        const char* name;
        std::vector<double> pressesMs;
        int actions;
    };
    // Times are milliseconds from the start of the case. In the third row 600 and 1050 are just
    // 450 ms apart and would count as a pair, but the reset started at 0 fires between them,
    // making 1050 a first press. In the fourth row the press at 200 finds no earlier press left to
    // pair with.
    const Case cases[] = {
        { "second press 499 ms later runs the action", { 0, 499 }, 1 },
        { "at 500 ms it is a new first press", { 0, 500 }, 0 },
        { "the reset from 0 ms clears the press made at 600 ms", { 0, 600, 1050 }, 0 },
        { "a double press consumes both presses", { 0, 100, 200 }, 1 },
        { "two double presses", { 0, 100, 1200, 1300 }, 2 },
        { "a single press", { 0 }, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        advanceTo(scheduler.now().count() / 1000.0 + 5); // well apart from the previous case
        ButtonDoubleClickListener listener(clock, scheduler);
        // Kept in milliseconds like the table, hence the division by 1000 wherever advanceTo is
        // called.
        const double start = scheduler.now().count();
        int actions = 0;
        for (double at : c.pressesMs)
        {
            advanceTo((start + at) / 1000.0);
            listener.handleButtonClick([&] { ++actions; });
        }
        EXPECT_EQ(actions, c.actions);
        // The latest press in the table is at 1300, so at least 1700 ms remain for any pending
        // reset to run.
        advanceTo((start + 3000) / 1000.0);
        EXPECT_FALSE(listener.firstPress().has_value());
    }
}

TEST(ScaleFolderTest, Table)
{
    struct Case
    {
        double ratio;
        const char* folder;
    };
    // Each switch lies just above the halfway point: 1.5 gives the same folder as 1.0 and 1.51
    // moves to 2.0x/, as 2.5 and 2.51 do for 3.0x/. NaN and zero must also end up with the folder
    // of 1.0.
    const Case cases[] = { { 1.0, "" }, { 1.5, "" }, { 1.51, "2.0x/" }, { 2.0, "2.0x/" }, { 2.5, "2.0x/" },
                           { 2.51, "3.0x/" }, { 3.0, "3.0x/" }, { std::nan(""), "" }, { 0.0, "" } };
    for (const auto& c : cases)
        EXPECT_EQ(MediaQueryExtension::scaleFolder(c.ratio), QString(c.folder)) << c.ratio;
    EXPECT_FALSE(PlatformUtils::isTablet());
}

// Coroutine arguments live in the coroutine's frame (a lambda's captures would not outlive the call).
template <typename T>
QCoro::Task<> collect(QCoro::Task<T> task, std::optional<T>* result, std::exception_ptr* failure, bool* finished)
{
    // The failure is stored because the task returned by this coroutine is dropped by runTask, and
    // an exception left in it would be lost. The finished flag is set last on both paths, so a
    // waiter never sees it before the outcome.
    try
    {
        *result = co_await std::move(task);
    }
    catch (...)
    {
        *failure = std::current_exception();
    }
    *finished = true;
}

// The locals are written through pointers by collect, so this function must not return until
// finished is set. Afterwards either failure or result is filled, which makes the final
// dereference valid.
template <typename T> T runTask(QCoro::Task<T> task)
{
    std::optional<T> result;
    std::exception_ptr failure;
    bool finished = false;
    collect(std::move(task), &result, &failure, &finished);
    tambrix::test::runEventLoopUntil([&] { return finished; });
    if (failure)
        std::rethrow_exception(failure);
    return std::move(*result);
}

// Gives a void task a value, since runTask stores its result in a std::optional and that cannot
// hold void. An exception from the awaited task passes straight through.
QCoro::Task<int> asInt(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return 0;
}

void runVoid(QCoro::Task<> task) { runTask(asInt(std::move(task))); }

TEST(ImageLoaderTest, LoadsTheAssetOfTheScreensScaleFolder)
{
    EXPECT_EQ(ImageLoader::assetPath("courses", "2.0x/", "drum-head-mask.png"), "assets/images/courses/2.0x/drum-head-mask.png");
    QWidget context;
    const QImage image = runTask(ImageLoader::loadImage(&context, "general", "close-button-red.png"));
    EXPECT_FALSE(image.isNull());
    // Dividing by the ratio makes the check hold on any of the densities: 48 pixels at ratio 2 and
    // 24 at ratio 1 both give 24.
    EXPECT_EQ(image.size() / context.devicePixelRatioF(), QSize(24, 24));
}

TEST(ImageLoaderTest, AMissingAssetFails)
{
    QWidget context;
    EXPECT_THROW(runTask(ImageLoader::loadImage(&context, "general", "no-such-image.png")), ImageLoader::AssetMissing);
}

TEST(ImageLoaderTest, FillsTheDrumHeadMask)
{
    // The mask is state that outlives a single test, so it is emptied first; otherwise an earlier
    // load could satisfy the checks below.
    ImageLoader::drumHeadMask().reset();
    QWidget context;
    runVoid(ImageLoader::loadDrumHeadImage(&context));
    ASSERT_TRUE(ImageLoader::drumHeadMask().has_value());
    EXPECT_FALSE(ImageLoader::drumHeadMask()->isNull());
}

TEST(AssetDensityTest, PicturesComeFromTheVariantOfTheScreensDensity)
{
    const QString close = "assets/images/general/close-button-red.png";
    struct Row
    {
        qreal ratio;
        QString file;
        QSize pixels;
    };
    for (const Row& row : { Row { 1.0, ":/assets/images/general/close-button-red.png", { 24, 24 } },
                            Row { 2.0, ":/assets/images/general/2.0x/close-button-red.png", { 48, 48 } },
                            Row { 3.0, ":/assets/images/general/3.0x/close-button-red.png", { 72, 72 } } })
    {
        SCOPED_TRACE(row.ratio);
        EXPECT_EQ(AssetPath::densityVariant(close, row.ratio), row.file);
        const QPixmap image = AssetPath::pixmap(close, row.ratio);
        EXPECT_EQ(image.size(), row.pixels);
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(24, 24)); // painted at the base image's size
    }
    // No variant: the base file, whatever the density.
    EXPECT_EQ(AssetPath::densityVariant("assets/images/general/close-button-red.svg", 2.0),
              ":/assets/images/general/close-button-red.svg");
}

// A button on a screen of pixel ratio 2.
class DenseImageButton : public ImageButton
{
public:
    using ImageButton::ImageButton;

protected:
    int metric(PaintDeviceMetric which) const override
    {
        // Qt asks for the ratio in two forms, an integer and a fixed-point value multiplied by
        // devicePixelRatioFScale(). Both must answer 2, or code reading devicePixelRatioF() would
        // still see the real screen's ratio.
        if (which == PdmDevicePixelRatio)
            return 2;
        if (which == PdmDevicePixelRatioScaled)
            return 2 * static_cast<int>(devicePixelRatioFScale());
        return ImageButton::metric(which);
    }
};

TEST(AssetDensityTest, ImageButtonPaintsTheDenseVariantOnADenseScreen)
{
    DenseImageButton button("assets/images/general/close-button-red.png", QSize(24, 24));
    QImage painted(48, 48, QImage::Format_ARGB32_Premultiplied);
    // With ratio 2 the 48-pixel image measures 24 by 24 in logical units, exactly the button's
    // size.
    painted.setDevicePixelRatio(2.0);
    painted.fill(Qt::transparent);
    // DrawChildren leaves out the window background, so pixels outside the picture stay
    // transparent and their alpha can be compared.
    button.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
    QImage dense(":/assets/images/general/2.0x/close-button-red.png");
    dense = dense.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(1.0);
    // Only alpha is compared. A pixel counts when it is off by more than 8 of 255, and fewer than
    // 10 of the 2304 pixels may do so, which tolerates rounding but not the blurred edges of an
    // enlarged picture.
    int differing = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            differing += std::abs(qAlpha(painted.pixel(x, y)) - qAlpha(dense.pixel(x, y))) > 8 ? 1 : 0;
    EXPECT_LT(differing, 10); // the 48-pixel drawing itself, not the 24-pixel one blown up
}

using tambrix::test::withOrientationSix;

QByteArray encode(const QImage& image, const char* format) { return tambrix::test::encodeImage(image, format); }

bool near(QRgb pixel, QColor expected) { return tambrix::test::nearColour(pixel, expected); }

TEST(PhotoPreparationTest, LandscapePhotoIsScaledAndCroppedToItsMiddle)
{
    // 3000 × 2000 scales to 1536 × 1024; columns 256 to 1279 remain, which are source columns 500 to 2500.
    QImage photo(3000, 2000, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QPainter painter(&photo);
    painter.fillRect(500, 0, 2000, 2000, Qt::green);
    painter.fillRect(500, 0, 40, 2000, Qt::yellow); // the first kept columns
    painter.end();
    const auto result = PhotoPreparation::fixOrientation(encode(photo, "png"));
    ASSERT_TRUE(result.has_value());
    QImage square;
    ASSERT_TRUE(square.loadFromData(*result, "JPEG"));
    EXPECT_EQ(square.size(), QSize(1024, 1024));
    // The scale is 1024 / 2000 = 0.512, so the 40 yellow columns shrink to about 20. Column 5
    // comes from about source column 510, column 40 from 578 and column 1020 from 2492. A crop
    // shifted sideways would bring in red or lose the yellow.
    EXPECT_TRUE(near(square.pixel(5, 500), Qt::yellow));
    EXPECT_TRUE(near(square.pixel(40, 500), Qt::green));
    EXPECT_TRUE(near(square.pixel(1020, 500), Qt::green)); // no red from beyond column 2500
}

TEST(PhotoPreparationTest, SquareIsSimplyScaledAndPortraitKeepsItsMiddleRows)
{
    QImage square(300, 300, QImage::Format_RGB32);
    square.fill(Qt::blue);
    const auto scaled = PhotoPreparation::fixOrientation(encode(square, "png"));
    ASSERT_TRUE(scaled.has_value());
    EXPECT_EQ(QImage::fromData(*scaled).size(), QSize(1024, 1024));

    QImage portrait(1000, 3000, QImage::Format_RGB32);
    portrait.fill(Qt::red);
    QPainter painter(&portrait);
    painter.fillRect(0, 1000, 1000, 1000, Qt::green);
    painter.end();
    const QImage result = QImage::fromData(*PhotoPreparation::fixOrientation(encode(portrait, "png")));
    EXPECT_EQ(result.size(), QSize(1024, 1024));
    // The portrait scales to 1024 × 3072 and keeps rows 1024 to 2047, which are source rows 1000
    // to 1999. Row 512 of the result is therefore about source row 1500, in the green band.
    EXPECT_TRUE(near(result.pixel(500, 512), Qt::green));
}

TEST(PhotoPreparationTest, OrientationTagIsApplied)
{
    // Stored as a tall image, blue above green; shown turned a quarter clockwise it is wide, green on the
    // left and blue on the right.
    QImage tall(200, 400, QImage::Format_RGB32);
    tall.fill(Qt::green);
    QPainter painter(&tall);
    painter.fillRect(0, 0, 200, 200, Qt::blue);
    painter.end();
    const QByteArray tagged = withOrientationSix(encode(tall, "jpeg"));
    QBuffer check;
    check.setData(tagged);
    check.open(QIODevice::ReadOnly);
    // Confirms that the test data really carries the rotation; without it the colour checks below
    // would be judging the wrong input.
    ASSERT_EQ(QImageReader(&check).transformation(), QImageIOHandler::TransformationRotate90);

    const QImage result = QImage::fromData(*PhotoPreparation::fixOrientation(tagged));
    EXPECT_EQ(result.size(), QSize(1024, 1024));
    // The turned picture is 400 × 200, scales to 2048 × 1024 and keeps its middle, so the colours
    // meet near column 512. With the tag ignored this point would be blue, because blue would fill
    // the upper half instead.
    EXPECT_TRUE(near(result.pixel(100, 200), Qt::green));
    EXPECT_TRUE(near(result.pixel(100, 900), Qt::green));
    EXPECT_TRUE(near(result.pixel(900, 200), Qt::blue));
}

TEST(PhotoPreparationTest, ContentThatIsNotAnImageGivesNone)
{
    EXPECT_FALSE(PhotoPreparation::fixOrientation("certainly not a picture").has_value());
}

TEST(PhotoPreparationTest, AsyncReadsTheFileAndPreparesItInAWorker)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("photo.png");
    QImage photo(2000, 1000, QImage::Format_RGB32);
    photo.fill(Qt::green);
    ASSERT_TRUE(photo.save(path));
    const auto result = runTask(PhotoPreparation::fixOrientationAsync(path));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(QImage::fromData(*result).size(), QSize(1024, 1024));

    const QString text = dir.filePath("notes.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello");
    // Closing flushes the text to disk before the worker opens the file by path.
    file.close();
    // Readable bytes that are no picture give an empty result, whereas a file that cannot be read,
    // as below, raises ReadError.
    EXPECT_FALSE(runTask(PhotoPreparation::fixOrientationAsync(text)).has_value());

    EXPECT_THROW(runTask(PhotoPreparation::fixOrientationAsync(dir.filePath("missing.jpg"))), PhotoPreparation::ReadError);
}

} // namespace

#include "utils/FreedesktopScreenSaverInhibitor.h"

namespace {

TEST(FreedesktopScreenSaverInhibitorTest, WithoutASessionBusEveryCallIsANoOp)
{
    // The bus address points nowhere, so nothing on this machine is asked to keep the display awake.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tambrix-test-bus");
    // Built after the variable is set, so that its bus lookup sees the unusable address. The
    // variable stays changed for the rest of the process.
    FreedesktopScreenSaverInhibitor inhibitor;
    // runVoid rethrows whatever the task throws, so this also requires that a failed connection
    // raises nothing; the caller can tell only from isEnabled() staying false.
    runVoid(inhibitor.enable());
    EXPECT_FALSE(runTask(inhibitor.isEnabled()));
    runVoid(inhibitor.disable());
    EXPECT_FALSE(runTask(inhibitor.isEnabled()));
}

} // namespace
