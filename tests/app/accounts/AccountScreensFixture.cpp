/*
 * Builds the window, navigator, session and user model around each test and supplies the steps by
 * which tests act on them. Two kinds of time run side by side: Qt's events run in processEvents,
 * while the manual scheduler moves only when waitFor or settle advances it. SetUp installs several
 * objects in shared places, and TearDown takes them out in an order that lets late requests still
 * find what they need.
 */
#include "AccountScreensFixture.h"
#include "RequestsInFlight.h"

#include "services/api/ApiClient.h"
#include "services/database/DatabaseHandler.h"
#include "services/database/UserDatabaseService.h"
#include "utils/AppLocalization.h"
#include "utils/Scheduler.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/account/VerifyCodeTextField.h"
#include "widgets/account/VerifyCodeWidget.h"
#include "widgets/elements/TambrixTextField.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>

void AccountScreensFixture::SetUp()
{
    ApiTestFixture::SetUp();
    openDatabase();
    Theme::registerFonts();
    Scheduler::setShared(&scheduler);

    auto providers = std::make_unique<Providers>();
    auto model = std::make_unique<UserModel>(std::nullopt);
    // Taken before the move, which empties model; the providers own the object from then on.
    userModel = model.get();
    providers->provide(std::move(model));
    Providers::install(std::move(providers));

    ApplicationUserSession::Options options;
    options.userModel = userModel;
    options.settings = settings.get();
    options.clock = &clock;
    options.loadKit = [](const QString&, const QString&) {};
    appSession = std::make_unique<ApplicationUserSession>(std::move(options));
    ApiClient::instance().setUserSession(appSession.get());

    window.resize(375, 760);
    scope = new LocalizationScope(&window, { "en-US" });
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    root = new Navigator(&window);
    row->addWidget(root);
    AppLocalization::setApplicationRoot(root);
    window.show();
    QApplication::processEvents();
}

void AccountScreensFixture::TearDown()
{
    // The pages go while the session, models and scheduler still exist. Deleting root also removes
    // it from the window's children, so the window won't delete it a second time.
    delete root;
    QApplication::processEvents();
    tambrix::test::finishRequestsInFlight(server.get()); // their ends still reach the session and the models
    AppLocalization::setApplicationRoot(nullptr);
    // The client gets the base fixture's session back before the application's own one is
    // destroyed, so it never points at a dead object.
    ApiClient::instance().setUserSession(&session);
    appSession.reset();
    // Follows the session's end, because the session was given a pointer to the user model that
    // the providers own.
    Providers::install(nullptr);
    Scheduler::setShared(nullptr);
    DatabaseHandler::close();
    ApiTestFixture::TearDown();
}

void AccountScreensFixture::show(QWidget* page)
{
    root->push(new PageRoute(page));
    settle();
}

void AccountScreensFixture::pushModal(QWidget* page)
{
    QWidget* context = topPage() != nullptr ? topPage() : root;
    TambrixNavigator::push(context, page, { .showModal = true });
    settle();
}

// The time-out counts real time, but each pass moves the scheduler by 50 ms however short it was.
// A condition that already holds returns at once, without running any events.
bool AccountScreensFixture::waitFor(const std::function<bool()>& predicate, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!predicate())
    {
        if (timer.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        scheduler.advance(std::chrono::milliseconds(50));
    }
    return true;
}

void AccountScreensFixture::settle(int ms)
{
    // Here ms is scheduler time in steps of 16: 400 gives 25 steps, and 1100 is rounded up to 69
    // steps, or 1104 ms.
    for (int step = 0; step < ms; step += 16)
    {
        QApplication::processEvents();
        scheduler.advance(std::chrono::milliseconds(16));
    }
    QApplication::processEvents();
}

void AccountScreensFixture::click(QWidget* widget)
{
    // On null this fails the test but leaves only this function; the calling test runs on.
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    QApplication::processEvents();
}

void AccountScreensFixture::type(TambrixTextField* field, const QString& text)
{
    field->lineEdit()->setFocus();
    field->lineEdit()->clear();
    QTest::keyClicks(field->lineEdit(), text);
}

void AccountScreensFixture::enterCode(VerifyCodeWidget* boxes, const QString& code)
{
    // The index starts at 0 and the boxes at 1; characters beyond the last box are ignored.
    for (int i = 0; i < code.size() && i < VerifyCodeWidget::boxCount; ++i)
    {
        QTest::keyClicks(boxes->box(i + 1), code.mid(i, 1));
        QApplication::processEvents();
    }
}

QWidget* AccountScreensFixture::topPage() const
{
    return root->current() == nullptr ? nullptr : root->current()->page();
}

QImage AccountScreensFixture::screenshot(const QString& name)
{
    settle();
    const QImage image = window.grab().toImage();
    QDir().mkpath("artefacts");
    image.save("artefacts/" + name + ".png");
    return image;
}

bool AccountScreensFixture::userRowExists() { return UserDatabaseService::getUserFromDatabase().has_value(); }

QString AccountScreensFixture::lastCodeFor(const std::string& purpose)
{
    const AccountServerProcess::Json code = server->lastCode();
    // A code issued for another purpose counts as none.
    if (!code.contains("purpose") || code["purpose"] != purpose)
        return {};
    return QString::fromStdString(code["code"].get<std::string>());
}
