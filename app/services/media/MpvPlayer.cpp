#include "MpvPlayer.h"

#include "AssetStreamProtocol.h"
#include "MpvLibrary.h"
#include "startup/MediaPlayerSetup.h"
#include "utils/WorkerPool.h"

#include <QLoggingCategory>
#include <QMetaObject>


Q_LOGGING_CATEGORY(videoLog, "tambrix.media.video")

namespace {

int alive = 0;

} // namespace

MpvPlayer::MpvPlayer(QObject* parent) : QObject(parent)
{
    ++alive;
    MediaPlayerSetup::ensureInitialized();
    mpv = MpvLibrary::get();
    if (mpv == nullptr)
        return;
    handle = mpv->create();
    if (handle == nullptr)
    {
        qCWarning(videoLog) << "The video player could not be created";
        return;
    }
    // Frames come to us; nothing of the user's own player set-up, scripts or downloader takes part.
    const std::pair<const char*, const char*> options[] = {
        { "vo", "libmpv" },
        { "config", "no" },
        { "load-scripts", "no" },
        { "ytdl", "no" },
        { "osc", "no" },
        { "input-default-bindings", "no" },
        { "input-vo-keyboard", "no" },
        { "terminal", "no" },
        { "loop-playlist", "inf" },
        { "hwdec", "no" },
        // Draw as soon as asked, instead of holding the main thread until the frame's display time.
        { "video-timing-offset", "0" },
        { "background", "#000000" },
    };
    for (const auto& [name, value] : options)
        mpv->set_option_string(handle, name, value);
    if (mpv->initialize(handle) < 0)
    {
        qCWarning(videoLog) << "The video player could not be started";
        mpv->terminate_destroy(handle);
        handle = nullptr;
        return;
    }
    AssetStreamProtocol::install(*mpv, handle);
    mpv->observe_property(handle, 0, "dwidth", MPV_FORMAT_INT64);
    mpv->observe_property(handle, 0, "dheight", MPV_FORMAT_INT64);

    mpv_render_param params[] = {
        { MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW) },
        { MPV_RENDER_PARAM_INVALID, nullptr },
    };
    if (mpv->render_context_create(&renderer, handle, params) < 0)
    {
        qCWarning(videoLog) << "The video player has no software renderer";
        renderer = nullptr;
        return;
    }
    // Both callbacks come from the player's threads: they only post to the main thread.
    mpv->set_wakeup_callback(
        handle, [](void* self) { QMetaObject::invokeMethod(static_cast<MpvPlayer*>(self), &MpvPlayer::readEvents, Qt::QueuedConnection); },
        this);
    mpv->render_context_set_update_callback(
        renderer,
        [](void* self) {
            QMetaObject::invokeMethod(static_cast<MpvPlayer*>(self), &MpvPlayer::rendererUpdated, Qt::QueuedConnection);
        },
        this);
}

MpvPlayer::~MpvPlayer()
{
    // No more calls back to this object from the player's threads once these return. Stopping the player
    // then joins those threads, which takes up to a fifth of a second: the page that goes does not wait for
    // it. The renderer goes first, then the core.
    if (renderer != nullptr)
        mpv->render_context_set_update_callback(renderer, nullptr, nullptr);
    if (handle != nullptr)
        mpv->set_wakeup_callback(handle, nullptr, nullptr);
    if (renderer != nullptr || handle != nullptr)
        workerPool().start([library = mpv, renderer = renderer, handle = handle] {
            if (renderer != nullptr)
                library->render_context_free(renderer);
            if (handle != nullptr)
                library->terminate_destroy(handle);
        });
    --alive;
}

int MpvPlayer::liveCount() { return alive; }

void MpvPlayer::open(const QString& clip)
{
    if (!isValid())
        return;
    address = clip;
    failed = false;
    const QByteArray utf8 = clip.toUtf8();
    const char* command[] = { "loadfile", utf8.constData(), nullptr };
    mpv->command_async(handle, 0, command);
}

void MpvPlayer::setPaused(bool pause)
{
    paused = pause;
    if (!isValid())
        return;
    int flag = pause ? 1 : 0;
    mpv->set_property_async(handle, 0, "pause", MPV_FORMAT_FLAG, &flag);
}

bool MpvPlayer::render(QImage& image)
{
    if (!isValid() || image.isNull() || starts == 0)
        return false;
    int size[2] = { image.width(), image.height() };
    size_t stride = static_cast<size_t>(image.bytesPerLine());
    mpv_render_param params[] = {
        { MPV_RENDER_PARAM_SW_SIZE, size },
        { MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("bgr0") },
        { MPV_RENDER_PARAM_SW_STRIDE, &stride },
        { MPV_RENDER_PARAM_SW_POINTER, image.bits() },
        { MPV_RENDER_PARAM_INVALID, nullptr },
    };
    if (mpv->render_context_render(renderer, params) < 0)
        return false;
    // The renderer leaves the fourth byte empty; RGB32 wants it opaque.
    for (int y = 0; y < image.height(); ++y)
    {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    return true;
}

void MpvPlayer::rendererUpdated()
{
    if (renderer != nullptr && (mpv->render_context_update(renderer) & MPV_RENDER_UPDATE_FRAME) != 0)
        emit frameReady();
}

void MpvPlayer::readEvents()
{
    if (handle == nullptr)
        return;
    for (;;)
    {
        const mpv_event* event = mpv->wait_event(handle, 0);
        if (event->event_id == MPV_EVENT_NONE)
            return;
        if (event->event_id == MPV_EVENT_FILE_LOADED)
        {
            ++starts;
            emit started();
        }
        else if (event->event_id == MPV_EVENT_PROPERTY_CHANGE)
        {
            // Observed rather than asked for: asking waits for the player's core, which may be busy decoding.
            const auto* property = static_cast<const mpv_event_property*>(event->data);
            if (property->format != MPV_FORMAT_INT64 || property->data == nullptr)
                continue;
            const int value = static_cast<int>(*static_cast<const int64_t*>(property->data));
            QSize next = pictureSize;
            if (qstrcmp(property->name, "dwidth") == 0)
                next.setWidth(value);
            else if (qstrcmp(property->name, "dheight") == 0)
                next.setHeight(value);
            if (next != pictureSize)
            {
                pictureSize = next;
                if (!pictureSize.isEmpty())
                    emit videoSizeChanged();
            }
        }
        else if (event->event_id == MPV_EVENT_END_FILE)
        {
            const auto* end = static_cast<const mpv_event_end_file*>(event->data);
            if (end->reason == MPV_END_FILE_REASON_ERROR && !failed)
            {
                // One line, and no endless retries of a clip that cannot play: the area stays black.
                failed = true;
                qCWarning(videoLog) << "Could not play" << address << ":" << mpv->error_string(end->error);
                const char* stop[] = { "stop", nullptr };
                mpv->command_async(handle, 0, stop);
                emit failedToPlay();
            }
        }
    }
}
