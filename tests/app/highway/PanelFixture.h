/*
 * Puts a panel test on a 1440 by 900 window whose root navigator fills it, with a hand-stepped
 * scheduler installed before the window's contents are built, so that time moves when a test
 * advances it.
 */
#pragma once

#include "FrameFakes.h"

#include "LocalizationScope.h"
#include "models/database/Chapter.h"
#include "utils/AppLocalization.h"
#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

// The chapter the panels show.
inline Chapter song()
{
    Chapter chapter;
    chapter.id = 7;
    chapter.level = 3;
    chapter.songTitle = QStringLiteral("Night Drive");
    chapter.artist = QStringLiteral("The Parallels");
    chapter.bpms = QStringLiteral("96");
    chapter.timeSignatures = QStringLiteral("4/4");
    return chapter;
}

// A window with the catalogue and a root navigator, as the side panel lives in; time stepped by hand.
class PanelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Theme::registerFonts();
        Scheduler::setShared(&scheduler);
        window.resize(1440, 900);
        new LocalizationScope(&window, { "en" });
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        root = new Navigator(&window);
        layout->addWidget(root);
        AppLocalization::setApplicationRoot(root);
    }
    void TearDown() override
    {
        // Both globals point at members of this fixture, so they are cleared here, while the
        // members still exist.
        AppLocalization::setApplicationRoot(nullptr);
        Scheduler::setShared(nullptr);
    }

    // Declared before the window, so it is destroyed after the window and the widgets in it.
    ManualScheduler scheduler;
    QWidget window;
    Navigator* root = nullptr;
    FrameLog log;
};
