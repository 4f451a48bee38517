#pragma once

#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageRoute.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

#include <gtest/gtest.h>

// The window as the main layout builds it: a root navigator whose page holds the 375-point tab column with a
// navigator of its own beside the free-play area. Time (timers and animations) moves only when advanced.
class MainLayoutFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Scheduler::setShared(&scheduler);
        window.resize(1200, 800);
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        root = new Navigator(&window);
        row->addWidget(root);
        auto* layoutPage = new QWidget;
        auto* columns = new QHBoxLayout(layoutPage);
        columns->setContentsMargins(0, 0, 0, 0);
        column = new Navigator(layoutPage);
        column->setFixedWidth(375);
        columns->addWidget(column);
        freePlay = new QLabel("free play", layoutPage);
        columns->addWidget(freePlay, 1);
        root->push(new PageRoute(layoutPage));
        tabPage = new QLabel("tabs");
        column->push(new PageRoute(tabPage));
        window.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        delete root;
        QApplication::processEvents();
        Scheduler::setShared(nullptr);
    }

    void advance(int ms)
    {
        scheduler.advance(std::chrono::milliseconds(ms));
        QApplication::processEvents();
    }

    ManualScheduler scheduler;
    QWidget window;
    Navigator* root = nullptr;
    Navigator* column = nullptr;
    QWidget* freePlay = nullptr;
    QLabel* tabPage = nullptr;
};
