/*
 * Gives the page tests a phone-sized window, a navigator with a root page, and time that moves
 * only when a test asks. SetUp puts the fixture's scheduler and navigator into process-wide slots
 * and TearDown clears them again, so a subclass overriding either must call the base version. The
 * navigator and root page are null until SetUp has run. Tests then push pages and call advance,
 * which moves the clock and the Qt event queue together.
 */
#pragma once

// A window with the localisation scope and a root navigator, on manually stepped time, for the settings
// pages and their popups.
#include "LocalizationScope.h"

#include "utils/AppLocalization.h"
#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/Route.h"
#include "utils/styles/Theme.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

class PagesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Theme::registerFonts();
        // Comes before the navigator is created and pushes its first page, so their animations run
        // on the stepped clock.
        Scheduler::setShared(&scheduler);
        window.resize(375, 812);
        new LocalizationScope(&window, { "en-US" });
        navigator = new Navigator(&window);
        navigator->resize(window.size());
        navigator->push(new PageRoute(rootPage = new QLabel("root")));
        NavigatorKeys::applicationKey() = navigator;
        AppLocalization::setApplicationRoot(navigator);
        window.show();
        advance(400);
    }

    void TearDown() override
    {
        // The navigator and its pages go while the shared scheduler is still installed; the slots
        // are cleared only after the remaining events have run.
        delete navigator;
        QApplication::processEvents();
        NavigatorKeys::applicationKey() = nullptr;
        Scheduler::setShared(nullptr);
    }

    // Time moves in whole steps of 50 ms, so other values round up: 120 moves 150. Events run
    // after each step, so work posted in one step is done before the next.
    void advance(int ms)
    {
        for (int step = 0; step < ms; step += 50)
        {
            scheduler.advance(std::chrono::milliseconds(50));
            QApplication::processEvents();
        }
        // processEvents does not deliver deleteLater requests made outside a running event loop,
        // so they are sent here; otherwise closed pages would linger.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* topPage() const { return navigator->current() != nullptr ? navigator->current()->page() : nullptr; }

    // Writes the window to build/artefacts/<name>.png for a look by eye.
    void screenshot(const QString& name)
    {
        QDir().mkpath(QStringLiteral("artefacts"));
        window.grab().save(QStringLiteral("artefacts/%1.png").arg(name));
    }

    // Declared before the window so that it is destroyed after it.
    ManualScheduler scheduler;
    QWidget window;
    Navigator* navigator = nullptr;
    QLabel* rootPage = nullptr;
};
