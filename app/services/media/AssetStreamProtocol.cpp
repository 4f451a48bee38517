#include "AssetStreamProtocol.h"

#include "MpvLibrary.h"

#include <QFile>
#include <QLoggingCategory>
#include <QString>


#include <memory>

Q_LOGGING_CATEGORY(assetStreamLog, "tambrix.media.assets")

namespace {

// The player calls these on its own reading thread; each opened stream has its own file, touched by that
// thread alone.
int64_t readAsset(void* cookie, char* buffer, uint64_t count)
{
    auto* file = static_cast<QFile*>(cookie);
    const qint64 read = file->read(buffer, static_cast<qint64>(count));
    return read < 0 ? -1 : read;
}

int64_t seekAsset(void* cookie, int64_t offset)
{
    auto* file = static_cast<QFile*>(cookie);
    return file->seek(offset) ? offset : static_cast<int64_t>(MPV_ERROR_GENERIC);
}

int64_t assetSize(void* cookie) { return static_cast<QFile*>(cookie)->size(); }

void closeAsset(void* cookie) { delete static_cast<QFile*>(cookie); }

int openAsset(void*, char* uri, mpv_stream_cb_info* info)
{
    const QString address = QString::fromUtf8(uri);
    const QString prefix = QString::fromLatin1(AssetStreamProtocol::scheme) + QStringLiteral("://");
    // Only paths inside the resources: no way up and out of them.
    const QString path = address.mid(prefix.size());
    if (!address.startsWith(prefix) || path.isEmpty() || path.contains(QStringLiteral("..")))
        return MPV_ERROR_LOADING_FAILED;
    auto file = std::make_unique<QFile>(QStringLiteral(":/") + path);
    if (!file->open(QIODevice::ReadOnly))
        return MPV_ERROR_LOADING_FAILED;
    info->cookie = file.release();
    info->read_fn = readAsset;
    info->seek_fn = seekAsset;
    info->size_fn = assetSize;
    info->close_fn = closeAsset;
    return 0;
}

} // namespace

// The clips encoded at build time live in a resource of their own, which a static library does not register
// by itself.
static void registerGeneratedClips()
{
#ifdef TAMBRIX_HAS_ONBOARDING_CLIPS
    static const bool registered = [] {
        Q_INIT_RESOURCE(tambrix_generated_clips);
        return true;
    }();
    Q_UNUSED(registered);
#endif
}

bool AssetStreamProtocol::install(const MpvLibrary& mpv, mpv_handle* player)
{
    registerGeneratedClips();
    const int result = mpv.stream_cb_add_ro(player, scheme, nullptr, openAsset);
    if (result < 0)
        qCWarning(assetStreamLog) << "The player refused our own clips:" << mpv.error_string(result);
    return result >= 0;
}
