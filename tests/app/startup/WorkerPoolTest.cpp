#include "utils/WorkerPool.h"

#include <QImage>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

// What the application object's destructor runs before Qt's own statics go.
void qt_call_post_routines();

namespace {

// A job still converting an image as the program ends used to run on into the teardown of Qt's statics
// (the global pool its conversion asks for among them): the exit hung or crashed now and then. The
// application object now waits for it as it goes.
TEST(WorkerPoolTest, TheApplicationWaitsForAJobStillRunningAsItEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static std::atomic<bool> finished { false };
            static_cast<void>(QtConcurrent::run(&workerPool(), [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                QImage picture(640, 480, QImage::Format_ARGB32);
                picture.fill(Qt::red);
                picture.convertTo(QImage::Format_RGB888);
                finished = true;
            }));
            // The routines the application object runs as it is destroyed (it stays alive here, in the
            // test's own process).
            qt_call_post_routines();
            std::_Exit(finished ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
