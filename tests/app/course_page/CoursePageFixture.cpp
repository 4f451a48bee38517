/*
 * Puts a real course page on screen in a window whose clock the test moves by hand. Setup shares
 * the scheduler, opens the database and installs the image cache and recording hooks, then builds
 * the models and the navigator; teardown removes the widgets before the models they point to. A
 * test loads a course, opens the page on it, then drives it through stepped time, direct clicks
 * and, for network answers, real waiting.
 */
#include "CoursePageFixture.h"

#include "screens/courses/CourseHooks.h"
#include "screens/courses/CoursePageHooks.h"
#include "services/api/services/CoursesApiService.h"
#include "utils/AppLocalization.h"
#include "services/database/CoursesDatabaseService.h"
#include "services/database/DatabaseHandler.h"
#include "utils/images/ImageLoader.h"
#include "utils/images/NetworkImageCache.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "utils/styles/Theme.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QThread>

void CoursePageFixture::SetUp()
{
    ApiTestFixture::SetUp();
    Theme::registerFonts();
    Scheduler::setShared(&scheduler);
    openDatabase();
    ASSERT_TRUE(imageFolder.isValid());
    NetworkImageCache::install(std::make_unique<NetworkImageCache>(NetworkImageCache::Options { imageFolder.path(), {} }));
    CourseHooks::reset();
    CoursePageHooks::reset();
    CoursePageHooks& hooks = CoursePageHooks::shared();
    // The dialog hooks note their name and finish without suspending, so a page awaiting one
    // carries on at once. They capture the fixture, which is why TearDown resets them.
    hooks.showDifficultyDialog = [this](QWidget*, ChapterLevel level) -> QCoro::Task<> {
        bubbles.push_back("difficulty " + chapterLevelText(level));
        co_return;
    };
    hooks.showInfoDialog = [this](QWidget*) -> QCoro::Task<> {
        bubbles.push_back("info");
        co_return;
    };
    hooks.showPracticeDialog = [this](QWidget*) -> QCoro::Task<> {
        bubbles.push_back("practice");
        co_return;
    };
    hooks.showPerformDialog = [this](QWidget*) -> QCoro::Task<> {
        bubbles.push_back("perform");
        co_return;
    };
    hooks.stopSong = [] {};
    hooks.playSong = [] {};
    hooks.sendPreview = [](QByteArray) {};
    hooks.stopPlayingSong = [] {};
    model = std::make_unique<CourseModel>(settings.get());
    samples = std::make_unique<SampleModel>();
    loading = std::make_unique<SongLoadingModel>(&scheduler);
    window.resize(375, 812);
    new LocalizationScope(&window, { "en-US" });
    root = new Navigator(&window);
    root->resize(375, 812);
    NavigatorKeys::applicationKey() = root;
    AppLocalization::setApplicationRoot(root);
    // The start-up loads the drum heads' mask once.
    ImageLoader::drumHeadMask().reset();
    // The task is not awaited, yet the next line needs the mask, so the load must complete without
    // a turn of the event loop. The reset above keeps a mask from an earlier test from passing the
    // check.
    [](QWidget* context) -> QCoro::Task<> { co_await ImageLoader::loadDrumHeadImage(context); }(&window);
    ASSERT_TRUE(ImageLoader::drumHeadMask());
}

void CoursePageFixture::TearDown()
{
    // The page holds plain pointers to the models, so the widgets go first, including those
    // waiting on deleteLater.
    delete root;
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    user.reset();
    loading.reset();
    samples.reset();
    model.reset();
    CoursePageHooks::reset();
    CourseHooks::reset();
    NetworkImageCache::install(nullptr);
    Scheduler::setShared(nullptr);
    DatabaseHandler::close();
    ApiTestFixture::TearDown();
}

Course CoursePageFixture::loadCourse(int courseId)
{
    // The course is read back from the database, not from the answer. If it is absent, the
    // expectation fails and the test carries on with a default Course.
    run(CoursesApiService::getCourse(courseId));
    std::optional<Course> found;
    for (const Course& course : CoursesDatabaseService::getCourses())
        if (course.id == courseId)
            found = course;
    EXPECT_TRUE(found.has_value());
    model->updateCourses({ found.value_or(Course {}) });
    model->updateChapters(CoursesDatabaseService::getChapters(courseId));
    return found.value_or(Course {});
}

CourseDetailScreen* CoursePageFixture::openPage(const Course& course, std::optional<int> chapterIndex, std::optional<QString> levelName)
{
    // The user pointer is null unless signInVerified ran before the page was opened.
    CourseDetailScreen::Models models { model.get(), samples.get(), loading.get(), user.get(), settings.get() };
    page = new CourseDetailScreen(course, {}, chapterIndex, std::move(levelName), models, root);
    root->push(new PageRoute(page));
    window.show();
    advance(0);
    return page;
}

void CoursePageFixture::signInVerified()
{
    signIn();
    User record;
    record.id = 1;
    record.username = QStringLiteral("demo");
    record.verified = 1;
    user = std::make_unique<UserModel>(record);
}

void CoursePageFixture::advance(int ms)
{
    // In frames, as the display would step the animations.
    int left = ms;
    do
    {
        // advance(250) makes fifteen steps of 16 and one of 10; advance(0) still makes one pass,
        // which lets a freshly shown page settle.
        const int step = std::min(left, 16);
        scheduler.advance(std::chrono::milliseconds(step));
        QApplication::processEvents();
        left -= step;
    } while (left > 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool CoursePageFixture::waitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 10000)
    {
        // The limit is ten seconds of real time, and the condition is asked once more at the end.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return done();
}

void CoursePageFixture::click(QWidget* widget, QPoint at)
{
    // The events go straight to the given widget, with no search for what lies at that point. The
    // position is in the widget's own coordinates.
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

QImage CoursePageFixture::grab(QWidget* widget)
{
    return widget->grab().toImage();
}

void CoursePageFixture::saveArtefact(const QImage& image, const QString& name)
{
    QDir().mkpath("artefacts");
    EXPECT_TRUE(image.save("artefacts/" + name));
}
