/*
 * Installs one function on the method channel that compares the call's name with those it knows,
 * answers through the result object and returns. Calls that concern the window or the menus leave
 * as Qt signals, the finger-drumming switch is kept here to be read by the key handling, and a
 * download is answered later by the downloader's callback. A name that matches nothing falls
 * through to the "not implemented" answer at the end.
 */
#include "HostChannelHandler.h"

#include "MethodChannel.h"

#include <QMetaObject>

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 5> playStateMethods { "startPerformanceMode", "startPracticeMode",
                                                             "stopPlayingSong", "pausedSong", "resumedSong" };

// The text under key in a map of texts; nothing when the arguments are not such a map.
std::optional<QString> textArgument(const tambrix::EncodableValue& arguments, const char* key)
{
    const auto* map = arguments.getIf<tambrix::EncodableMap>();
    if (map == nullptr)
        return std::nullopt;
    // One entry that is not text spoils the whole map: with a proper "url" and a number under
    // "headers", asking for "url" gives nothing too.
    for (const auto& [name, value] : *map)
        if (!name.is<std::string>() || !value.is<std::string>())
            return std::nullopt;
    const auto* value = arguments.find(key);
    if (value == nullptr)
        return std::nullopt;
    return QString::fromStdString(value->as<std::string>());
}

} // namespace

HostChannelHandler::HostChannelHandler(tambrix::MethodChannel& methodChannel) : channel(methodChannel)
{
    // The function keeps a plain pointer to this object, so it must be taken off the channel
    // before this object is destroyed; the main window's destructor does that.
    channel.setMethodCallHandler([this](const tambrix::MethodCall& call,
                                        std::shared_ptr<tambrix::MethodChannel::Result> result) {
        if (call.method == "openMacMidiWindow")
        {
            // Queued, so the caller has its answer before the window is built in a later turn of
            // the loop. With this object as context, the call is dropped if the object is
            // destroyed first.
            QMetaObject::invokeMethod(this, [this] { emit bluetoothMidiWindowRequested(); }, Qt::QueuedConnection);
            result->success(true);
            return;
        }
        for (auto method : playStateMethods)
        {
            if (call.method == method)
            {
                // The method name itself is the signal's argument, so a name added to the table
                // also needs handling where the signal is received.
                emit playStateChanged(QString::fromStdString(call.method));
                result->success(true);
                return;
            }
        }
        if (call.method == "downloadBinaryFileOnPlatform")
        {
            // The callback shares ownership of the result, which keeps it alive until the download
            // ends, long after this function has returned.
            download(call, [result](std::optional<QByteArray> body) {
                if (!body)
                {
                    // An answer without a value covers bad arguments and a failed download alike;
                    // an empty body that did arrive is answered as an empty byte list instead.
                    result->success();
                    return;
                }
                result->success(tambrix::EncodableValue::Bytes(body->begin(), body->end()));
            });
            return;
        }
        if (call.method == "setMenuTitles")
        {
            // A map of texts only; anything else leaves the menus as they are.
            const auto* map = call.arguments.getIf<tambrix::EncodableMap>();
            QHash<QString, QString> titles;
            bool wellFormed = map != nullptr;
            if (map != nullptr)
                for (const auto& [name, value] : *map)
                {
                    // Once false it stays false, so titles collected before a bad entry are never
                    // sent out. An empty map counts as well formed and emits an empty set of
                    // titles.
                    wellFormed = wellFormed && name.is<std::string>() && value.is<std::string>();
                    if (wellFormed)
                        titles.insert(QString::fromStdString(name.as<std::string>()),
                                      QString::fromStdString(value.as<std::string>()));
                }
            if (wellFormed)
                emit menuTitlesChanged(titles);
            result->success(wellFormed);
            return;
        }
        if (call.method == "toggleFingerDrumming")
        {
            const auto* map = call.arguments.getIf<tambrix::EncodableMap>();
            const auto* enabled = call.arguments.find("enabled");
            // Every value in the map must be a bool, not just "enabled"; otherwise the switch
            // keeps its former state, and the caller gets the same answer either way.
            bool wellFormed = map != nullptr && enabled != nullptr && enabled->is<bool>();
            if (map != nullptr)
                for (const auto& [name, value] : *map)
                    wellFormed = wellFormed && name.is<std::string>() && value.is<bool>();
            if (wellFormed)
                fingerDrumming = enabled->as<bool>();
            result->success();
            return;
        }
        result->notImplemented();
    });
}

// Arguments that fail a check are answered within this call, before anything is started; otherwise
// the reply is handed on to the downloader. Callers must therefore cope with a reply that comes
// before this function returns.
void HostChannelHandler::download(const tambrix::MethodCall& call,
                                  std::function<void(std::optional<QByteArray>)> reply)
{
    const auto headersText = textArgument(call.arguments, "headers");
    const auto urlText = textArgument(call.arguments, "url");
    if (!headersText || !urlText)
    {
        reply(std::nullopt);
        return;
    }
    const auto headers = BinaryDownloader::headersFromJson(*headersText);
    if (!headers)
    {
        reply(std::nullopt);
        return;
    }
    // Strict parsing makes a malformed address an invalid URL instead of quietly correcting it.
    const QUrl url(*urlText, QUrl::StrictMode);
    if (!BinaryDownloader::isDownloadableUrl(url))
    {
        reply(std::nullopt);
        return;
    }
    downloader.start(
        url, *headers,
        [this](double fraction) {
            channel.invokeMethod("fractionCompleted", tambrix::EncodableMap { { "progress", fraction } });
        },
        std::move(reply));
}
