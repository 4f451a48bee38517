#pragma once

#include "LocalizationScope.h"
#include "utils/Scheduler.h"
#include "utils/styles/Theme.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

// A window with the English catalogue above it; timers and animations move only when advanced.
class CoursesWidgetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Theme::registerFonts();
        Scheduler::setShared(&scheduler);
        window.resize(375, 812);
        new LocalizationScope(&window, { "en-US" });
    }
    void TearDown() override
    {
        QApplication::processEvents();
        Scheduler::setShared(nullptr);
    }

    // Also deletes what was left for deletion, as the event loop does between two turns.
    void advance(int ms)
    {
        scheduler.advance(std::chrono::milliseconds(ms));
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Writes the picture to the build tree's artefacts folder for looking at it.
    static void saveArtefact(const QImage& image, const QString& name)
    {
        QDir().mkpath("artefacts");
        EXPECT_TRUE(image.save("artefacts/" + name));
    }

    ManualScheduler scheduler;
    QWidget window;
};
