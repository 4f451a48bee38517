/*
 * Sets up and takes down the window, navigator and recorders that the retention tests run in.
 * SetUp puts the test's own scheduler, clock and browser opener in the shared places the app's
 * code reads; TearDown deletes the navigator's widgets first and only then takes these away. Tests
 * move scheduled work with advance, and use waitFor for answers that arrive in real time.
 */
#include "RetentionFixture.h"

#include "utils/AppLocalization.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QVBoxLayout>

void RetentionFixture::SetUp()
{
    ApiTestFixture::SetUp();
    Theme::registerFonts();
    Scheduler::setShared(&scheduler);
    Clock::setShared(&manualClock);
    window.resize(1200, 800);
    scope = new LocalizationScope(&window, { "en-US" });
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    root = new Navigator(&window);
    layout->addWidget(root);
    page = new QLabel("page");
    root->push(new PageRoute(page));
    NavigatorKeys::applicationKey() = root;
    AppLocalization::setApplicationRoot(root);
    // The opener captures this fixture, so the previous one is kept and put back in TearDown.
    previousBrowser = Browser::install([this](const QUrl& url) { opened.push_back(url); });
    window.show();
    QApplication::processEvents();
}

void RetentionFixture::TearDown()
{
    server->clearFaults();
    // The window is a member and outlives TearDown, so its navigator is deleted by hand while the
    // models, clock and scheduler are still installed.
    delete root;
    root = nullptr;
    QApplication::processEvents();
    // Outside a running event loop, processEvents() leaves deleteLater() requests pending, so they
    // are delivered explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NavigatorKeys::applicationKey() = nullptr;
    Providers::install(nullptr);
    Browser::install(previousBrowser);
    Clock::setShared(nullptr);
    Scheduler::setShared(nullptr);
    ApiTestFixture::TearDown();
}

void RetentionFixture::advance(int ms)
{
    scheduler.advance(std::chrono::milliseconds(ms));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool RetentionFixture::waitFor(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 15000)
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    // Asks once more, so a condition met just as the 15 seconds run out still counts; false means
    // it timed out.
    return done();
}

User RetentionFixture::verifiedUser(int verified)
{
    User user;
    user.id = 1;
    user.username = QStringLiteral("demo");
    user.email = QStringLiteral("demo@tambrix.example");
    user.verified = verified;
    return user;
}

void RetentionFixture::setUser(std::optional<User> user)
{
    // Replaces the whole set of providers with one that holds only the user model.
    auto providers = std::make_unique<Providers>();
    UserModel::Services services;
    services.internalMailDomain = QStringLiteral("staff.example");
    providers->provide(std::make_unique<UserModel>(std::move(user), services));
    Providers::install(std::move(providers));
}

void RetentionFixture::useGerman() { scope->setApplicationLocale(QLocale(QLocale::German)); }

void RetentionFixture::showPopup(QWidget* shown)
{
    TambrixNavigator::showPopup(page, shown);
    // Twenty steps of 16 ms bring the scheduler 320 ms forward, in steps about a frame long rather
    // than one jump.
    for (int i = 0; i < 20; ++i)
        advance(16);
}

QImage RetentionFixture::grab(QWidget* widget)
{
    // Views added to a shown layout appear on the next turn of the event loop.
    QApplication::processEvents();
    return widget->grab().toImage();
}

void RetentionFixture::saveArtefact(const QImage& image, const QString& name)
{
    // The folder is relative to the working directory, and the image format follows from the
    // name's extension.
    QDir().mkpath("artefacts");
    EXPECT_TRUE(image.save("artefacts/" + name));
}
