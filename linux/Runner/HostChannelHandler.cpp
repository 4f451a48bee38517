#include "HostChannelHandler.h"

#include "MethodChannel.h"

#include <QMetaObject>

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 5> playStateMethods { "startPerformanceMode", "startPracticeMode",
                                                             "stopPlayingSong", "pausedSong", "resumedSong" };
}

HostChannelHandler::HostChannelHandler(tambrix::MethodChannel& methodChannel) : channel(methodChannel)
{
    channel.setMethodCallHandler([this](const tambrix::MethodCall& call,
                                        std::shared_ptr<tambrix::MethodChannel::Result> result) {
        if (call.method == "openMacMidiWindow")
        {
            QMetaObject::invokeMethod(this, [this] { emit bluetoothMidiWindowRequested(); }, Qt::QueuedConnection);
            result->success(true);
            return;
        }
        for (auto method : playStateMethods)
        {
            if (call.method == method)
            {
                emit playStateChanged(QString::fromStdString(call.method));
                result->success(true);
                return;
            }
        }
        if (call.method == "toggleFingerDrumming")
        {
            if (const auto* enabled = call.arguments.find("enabled"); enabled != nullptr && enabled->is<bool>())
                fingerDrumming = enabled->as<bool>();
            result->success();
            return;
        }
        result->notImplemented();
    });
}
