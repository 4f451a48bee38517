/*
 * Shows either a local picture or one fetched from the server for the current kit. setKit() turns
 * the kit into an address and stores it in requested; a cached image is shown at once, otherwise a
 * local picture stands in while load() waits. When the answer arrives, load() compares its address
 * with requested, so the latest kit wins whatever the order of the answers.
 */
#include "ElectronicKitPicture.h"

#include "services/api/ApiPaths.h"
#include "utils/images/AssetPath.h"
#include "utils/images/NetworkImageCache.h"

#include <QPainter>
#include <QPointer>

#include <exception>

ElectronicKitPicture::ElectronicKitPicture(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("electronicKitPicture"));
    showAsset(genericPicture);
}

std::optional<QUrl> ElectronicKitPicture::address(const std::optional<DeviceName>& kit)
{
    // An empty maker is still a maker: such presets have a picture of their own.
    if (!kit || kit->isUserSetup || !kit->manufacturerName || kit->deviceName.isEmpty())
        return std::nullopt;
    try
    {
        return ApiPaths::electronicKitPicture(*kit->manufacturerName, kit->deviceName);
    }
    catch (const std::exception&)
    {
        // A name of dots only cannot be a path segment; it has no picture.
        return std::nullopt;
    }
}

void ElectronicKitPicture::setKit(const std::optional<DeviceName>& kit)
{
    const std::optional<QUrl> url = address(kit);
    // The same address again does nothing, which also means that a failed picture is not asked for
    // again until another kit has been set in between.
    if (url == requested && (url.has_value() || source == genericPicture))
        return;
    // Must be set before load() starts, since load() checks its answer against it.
    requested = url;
    if (!url)
    {
        showAsset(genericPicture);
        return;
    }
    NetworkImageCache& cache = NetworkImageCache::shared();
    if (const std::optional<QImage> known = cache.inMemory(*url))
    {
        picture = QPixmap::fromImage(*known);
        source = url->toString(QUrl::FullyEncoded);
        update();
        return;
    }
    showAsset(loadingPicture);
    // One request per kit shown; a failure leaves the local picture and is not retried.
    const QPointer<ElectronicKitPicture> self(this);
    const QUrl wanted = *url;
    load(self, wanted);
}

QCoro::Task<> ElectronicKitPicture::load(QPointer<ElectronicKitPicture> self, QUrl wanted)
{
    // Works on its own copies of the pointer and the address, so the widget may be deleted during
    // the wait.
    const std::optional<QImage> image = co_await NetworkImageCache::shared().load(wanted, {}, self.data());
    // Drops the answer if the widget is gone, another kit was set meanwhile or the load failed.
    // With kit A followed by kit B, A's late picture ends here.
    if (self.isNull() || self->requested != wanted || !image)
        co_return;
    self->picture = QPixmap::fromImage(*image);
    self->source = wanted.toString(QUrl::FullyEncoded);
    self->update();
}

void ElectronicKitPicture::showAsset(const QString& path)
{
    // Leaves requested alone, so the loading picture can be shown while an answer is still
    // expected.
    source = path;
    picture = QPixmap(AssetPath::resource(path));
    update();
}

void ElectronicKitPicture::paintEvent(QPaintEvent*)
{
    if (picture.isNull())
        return;
    // The inset is taken off both sides, so a widget of 96 or less in either direction draws
    // nothing. At 300 by 200 the area is 204 by 104, and a square picture becomes 104 by 104 in
    // its middle.
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (area.width() <= 0 || area.height() <= 0)
        return;
    QSizeF size = picture.deviceIndependentSize();
    size.scale(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture, picture.rect());
}
