/*
 * Gives the host shell tests a real main window and delegate on an in-process messenger, with the
 * test playing the application at the other end. callHost sends a call to the host and runs the
 * main loop until the reply comes, while calls in the other direction are kept in a list that
 * callsNamed filters. The window can be destroyed and created again within a test, which acts out
 * a restart on the same settings folder.
 */
#pragma once

#include "AppDelegate.h"
#include "HostPreferences.h"
#include "InProcessMessenger.h"
#include "KeyboardLayout.h"
#include "MainWindow.h"
#include "MethodChannel.h"
#include "NativeTestSupport.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A layout the test chooses.
class FixedLayoutSource : public KeyboardLayoutSource
{
public:
    QString layout = "us";
    QString currentLayout() const override { return layout; }
};

// The host window with its delegate, and the application's side of the channel recording every call.
class HostShellFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come before the preferences are made, because QSettings applies a new path only to
        // objects created later.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        preferences = std::make_unique<HostPreferences>();
        createWindow();
        appChannel.setMethodCallHandler(
            [this](const tambrix::MethodCall& call, std::shared_ptr<tambrix::MethodChannel::Result> result) {
                received.push_back(call);
                result->success();
            });
    }

    void TearDown() override { destroyWindow(); }

    void createWindow()
    {
        window = std::make_unique<MainWindow>(messenger, *preferences);
        delegate = std::make_unique<AppDelegate>(*window, layouts);
        window->setAppDelegate(delegate.get());
        window->show();
    }

    void destroyWindow()
    {
        // The window keeps a plain pointer to the delegate, so it is cleared before the delegate
        // goes. The check lets TearDown follow a test that already destroyed the window.
        if (window)
            window->setAppDelegate(nullptr);
        delegate.reset();
        window.reset();
    }

    tambrix::MethodReply callHost(const std::string& method, tambrix::EncodableValue arguments = {})
    {
        std::optional<tambrix::MethodReply> reply;
        appChannel.invokeMethod(method, std::move(arguments), [&](tambrix::MethodReply r) { reply = std::move(r); });
        EXPECT_TRUE(tambrix::test::runMainLoopUntil([&] { return reply.has_value(); }, 10000)) << method;
        return reply.value_or(tambrix::MethodReply::error("no reply"));
    }

    // The calls the application received with this method name, once the queued ones have arrived (the
    // messenger queues them on this thread).
    std::vector<tambrix::MethodCall> callsNamed(const std::string& method)
    {
        tambrix::test::deliverPostedWork();
        std::vector<tambrix::MethodCall> matching;
        for (const auto& call : received)
            if (call.method == method)
                matching.push_back(call);
        return matching;
    }

    // Members are destroyed in reverse order, so the folder outlives the preferences and the
    // messenger outlives the channel built on it.
    QTemporaryDir settingsDir;
    std::unique_ptr<HostPreferences> preferences;
    tambrix::InProcessMessenger messenger;
    tambrix::BinaryMessengerClient application { *messenger.applicationApi() };
    tambrix::MethodChannel appChannel { application, "com.tambrix" };
    FixedLayoutSource layouts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<AppDelegate> delegate;
    std::vector<tambrix::MethodCall> received;
};
