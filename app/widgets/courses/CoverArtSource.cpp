#include "CoverArtSource.h"

#include "services/api/ApiClient.h"
#include "utils/images/NetworkImageCache.h"

#include <QPointer>

CoverArtSource::CoverArtSource(QObject* parent) : QObject(parent)
{
    headersConnection = connect(&ApiClient::instance(), &ApiClient::tokenHeadersChanged, this, [this] {
        if (!picture)
            requested = false;
        refresh();
    });
}

void CoverArtSource::setAddress(const QUrl& address)
{
    if (address == url)
        return;
    url = address;
    picture.reset();
    requested = false;
    refresh();
    emit changed();
}

void CoverArtSource::refresh()
{
    if (requested || url.isEmpty())
        return;
    const auto& headers = ApiClient::instance().tokenHeaders();
    if (!headers)
        return; // no picture before the token header map exists
    if (std::optional<QImage> cached = NetworkImageCache::shared().inMemory(url))
    {
        requested = true;
        picture = std::move(cached);
        emit changed();
        return;
    }
    requested = true;
    load();
}

void CoverArtSource::load()
{
    // Not waited for: the answer is taken only when this source still wants that address. The download is
    // this source's: it is aborted when the source goes.
    [](QPointer<CoverArtSource> self, QUrl address, NetworkImageCache::Headers headers) -> QCoro::Task<> {
        std::optional<QImage> loaded = co_await NetworkImageCache::shared().load(address, std::move(headers), self.data());
        if (!self || self->url != address || !loaded)
            co_return;
        self->picture = std::move(loaded);
        emit self->changed();
    }(this, url, *ApiClient::instance().tokenHeaders());
}
