#include "TambrixInteropReceiver.h"

#include <QLoggingCategory>

namespace {
// Debug lines (each dropped message) only when asked for with QT_LOGGING_RULES="tambrix.interop.debug=true".
Q_LOGGING_CATEGORY(interopLog, "tambrix.interop", QtInfoMsg)
}

TambrixInteropReceiver::TambrixInteropReceiver(std::function<void()> setupComplete)
    : onSetupComplete(std::move(setupComplete))
{
}

void TambrixInteropReceiver::handleNativeMessage(const tambrix::NativeValue& message)
{
    const auto* elements = message.getIf<tambrix::NativeValue::Array>();
    const auto* name = elements != nullptr && !elements->empty() ? elements->front().getIf<std::string>() : nullptr;
    if (name == nullptr)
    {
        qCWarning(interopLog) << "Dropped an engine message without a name";
        return;
    }
    if (*name == "setupComplete")
    {
        if (onSetupComplete)
            onSetupComplete();
        return;
    }
    qCDebug(interopLog) << "Dropped the engine message" << name->c_str();
}

void TambrixInteropReceiver::handlePlatformCalls(const tambrix::MethodCall& call,
                                                 std::shared_ptr<tambrix::MethodChannel::Result> result)
{
    if (call.method == "fractionCompleted")
    {
        const auto* progress = call.arguments.find("progress");
        if (progress != nullptr && progress->is<double>() && downloadProgress)
            downloadProgress(progress->as<double>());
        result->success();
        return;
    }
    qCDebug(interopLog) << "No handler yet for the host call" << call.method.c_str();
    result->notImplemented();
}
