/*
 * Shows pages in a real window while scheduled time is moved by hand: the manual scheduler becomes
 * the shared one, and waitFor and settle advance it between rounds of Qt events. SetUp prepares
 * window, localization and navigator; signInAs must then install the models before model() or a
 * page can use them. Teardown removes the widgets first and the shared registrations after them.
 */
#pragma once

#include "ApiTestFixture.h"
#include "TestOutputFolder.h"

#include "LocalizationScope.h"
#include "models/provider/ClassroomModel.h"
#include "models/provider/FollowModel.h"
#include "models/provider/HomeworkModel.h"
#include "models/provider/Providers.h"
#include "models/provider/SkillTagFilterModel.h"
#include "models/provider/UserModel.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "AppTestSupport.h"
#include "widgets/TambrixToastWidget.h"
#include "widgets/dialogs/ConfirmationDialog.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixButton.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

// The classroom pages in a shown window over a navigator, signed in to the account server's double as a
// teacher or a student, with the shared models the pages read.
class ClassroomPageFixture : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        Theme::registerFonts();
        // Shared before the window's contents are built, so code that asks for the shared
        // scheduler from then on gets the manual one.
        Scheduler::setShared(&scheduler);
        window.resize(400, 860);
        new LocalizationScope(&window, { "en-US" });
        AppLocalization::setApplicationRoot(&window);
        navigator = new Navigator(&window);
        navigator->resize(window.size());
        NavigatorKeys::applicationKey() = navigator;
        window.show();
        // The page under test is never the navigator's first, so it can close.
        TambrixNavigator::push(navigator, new QWidget, { .animated = false });
    }

    void TearDown() override
    {
        // The navigator and its pages go before the models, localization root and scheduler below,
        // which they may still use while being destroyed.
        delete navigator;
        QApplication::processEvents();
        NavigatorKeys::applicationKey() = nullptr;
        Providers::install(nullptr);
        AppLocalization::setApplicationRoot(nullptr);
        Scheduler::setShared(nullptr);
        ApiTestFixture::TearDown();
    }

    // Signs in and offers the models the pages read, built on the real services.
    void signInAs(const QString& email, const QString& name)
    {
        signIn(email);
        User user;
        user.id = 1;
        user.email = email;
        user.name = name;
        user.verified = 1;
        // The set is completed first and then installed as a whole. A second call installs fresh
        // models without fetched data, so make it before opening pages that hold references to
        // them.
        auto providers = std::make_unique<Providers>();
        providers->provide(std::make_unique<UserModel>(user));
        providers->provide(std::make_unique<ClassroomModel>());
        providers->provide(std::make_unique<HomeworkModel>());
        providers->provide(std::make_unique<SkillTagFilterModel>());
        providers->provide(std::make_unique<FollowModel>(settings.get()));
        Providers::install(std::move(providers));
    }

    template <typename Model>
    Model& model() { return Providers::shared().read<Model>(); }

    // Pumps events and the manual scheduler until the condition holds (or a generous real-time limit).
    template <typename Condition>
    bool waitFor(Condition condition, int limitMs = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < limitMs)
        {
            // Each round serves real events for up to 10 ms and then moves the scheduler by 20 ms,
            // so network answers and timed steps both progress. The limit counts real time, not
            // scheduler time.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            scheduler.advance(std::chrono::milliseconds(20));
        }
        // Asked once more, so a condition met in the last round counts even if the limit has
        // passed.
        return condition();
    }

    // Lets transitions and animations end.
    void settle(int ms = 700)
    {
        // Whole steps of 50 ms with events in between: 700 gives 14 steps, while 120 gives 2 and
        // drops the remaining 20 ms.
        for (int step = 0; step < ms / 50; ++step)
        {
            scheduler.advance(std::chrono::milliseconds(50));
            QApplication::processEvents();
        }
        QTest::qWait(100);
        // Processing events alone can leave objects marked with deleteLater alive, so their
        // deletion is forced here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    template <typename Page>
    Page* push(Page* page)
    {
        TambrixNavigator::push(navigator, page);
        settle();
        return page;
    }

    QWidget* topPage() const { return navigator->current() != nullptr ? navigator->current()->page() : nullptr; }

    // A dialog that was closed can still be a child of the window, so the name alone is not enough
    // and visibility is checked too.
    ConfirmationDialog* shownDialog(const QString& name) const
    {
        for (ConfirmationDialog* dialog : window.findChildren<ConfirmationDialog*>())
            if (dialog->objectName() == name && dialog->isVisible())
                return dialog;
        return nullptr;
    }

    QStringList toastMessages() const
    {
        QStringList messages;
        for (const auto& toast : tambrix::test::shownToasts(window))
            messages << toast.texts;
        return messages;
    }

    void screenshot(QWidget* page, const QString& name, int height = 0)
    {
        // A height above zero stays in force for the rest of the test; zero keeps the present
        // size.
        if (height > 0)
        {
            window.resize(400, height);
            navigator->resize(window.size());
        }
        settle(400);
        EXPECT_TRUE(page->grab().save(tambrix::test::testOutputPath(name + ".png")));
    }

    QWidget window;
    Navigator* navigator = nullptr;
};
