#pragma once

#include "MethodChannel.h"
#include "NativeValue.h"

#include <functional>
#include <memory>

// Takes the engine's messages from the receive port and the host's calls from the method channel. For now
// it knows "setupComplete", which opens the sender's held calls; other messages are logged and dropped,
// and every host call is answered as not implemented.
class TambrixInteropReceiver
{
public:
    explicit TambrixInteropReceiver(std::function<void()> onSetupComplete);

    void handleNativeMessage(const tambrix::NativeValue& message);
    void handlePlatformCalls(const tambrix::MethodCall& call, std::shared_ptr<tambrix::MethodChannel::Result> result);

    // Gets the host's "fractionCompleted" reports of the running song-file download (0 to 1); empty: dropped.
    void setDownloadProgressListener(std::function<void(double)> listener) { downloadProgress = std::move(listener); }

private:
    std::function<void()> onSetupComplete;
    std::function<void(double)> downloadProgress;
};
