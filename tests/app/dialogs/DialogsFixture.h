/*
 * Gives each test a real widget window with a navigator in it, and swaps the process-wide
 * scheduler, analytics sink and browser opener for ones the test controls or can read. SetUp puts
 * these in place and TearDown takes them out again after the navigator is gone, so a derived
 * fixture that overrides either must call the base version. Tests open dialogs from the page, move
 * time with advance, and then read the recorded events and addresses.
 */
#pragma once

#include "LocalizationScope.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/Browser.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "utils/AppLocalization.h"
#include "utils/Scheduler.h"
#include "utils/styles/Theme.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QImage>
#include <QUrl>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// Collects the analytics events in the order they were logged.
class RecordingAnalytics : public AnalyticsSink
{
public:
    void logEvent(const QString& name, const AnalyticsParameters& parameters) override
    {
        events.push_back(name);
        lastParameters = parameters;
    }
    std::vector<QString> events;
    // Holds the parameters of the latest event alone; check them before another event is logged.
    AnalyticsParameters lastParameters;
};

// A 1200 by 800 window with the catalogue above it and a root navigator holding one page; time moves only when
// advanced; analytics and the browser are recorded.
class DialogsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Theme::registerFonts();
        // The shared scheduler points at a member of this fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        Scheduler::setShared(&scheduler);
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
        auto sink = std::make_unique<RecordingAnalytics>();
        // The raw pointer is taken first, because the unique_ptr is empty after the move.
        analytics = sink.get();
        AnalyticsSink::install(std::move(sink));
        // The lambda captures this fixture, so the opener returned here is kept and put back in
        // TearDown.
        previousBrowser = Browser::install([this](const QUrl& url) { opened.push_back(url); });
        window.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The navigator goes first, while scheduler, sink and opener are still installed, so that
        // whatever its pages do on their way out still meets the test's own services.
        delete root;
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Browser::install(previousBrowser);
        AnalyticsSink::install(nullptr);
        Scheduler::setShared(nullptr);
    }

    void advance(int ms)
    {
        scheduler.advance(std::chrono::milliseconds(ms));
        QApplication::processEvents();
        // processEvents leaves deferred deletions alone, so widgets released with deleteLater
        // would otherwise stay findable after their route has closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void useGerman() { scope->setApplicationLocale(QLocale(QLocale::German)); }
    const AppLocalizations& texts() const { return scope->localizations(); }

    // Writes the picture to the build tree's artefacts folder for looking at it.
    static void saveArtefact(const QImage& image, const QString& name)
    {
        QDir().mkpath("artefacts");
        EXPECT_TRUE(image.save("artefacts/" + name));
    }

    ManualScheduler scheduler;
    QWidget window;
    LocalizationScope* scope = nullptr;
    Navigator* root = nullptr;
    QLabel* page = nullptr;
    RecordingAnalytics* analytics = nullptr;
    Browser::Opener previousBrowser;
    std::vector<QUrl> opened;
};
