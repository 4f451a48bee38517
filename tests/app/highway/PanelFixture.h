#pragma once

#include "FrameFakes.h"

#include "LocalizationScope.h"
#include "utils/AppLocalization.h"
#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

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
        AppLocalization::setApplicationRoot(nullptr);
        Scheduler::setShared(nullptr);
    }

    ManualScheduler scheduler;
    QWidget window;
    Navigator* root = nullptr;
    FrameLog log;
};
