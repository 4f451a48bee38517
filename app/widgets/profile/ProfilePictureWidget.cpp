/*
 * Draws a person's round picture or a placeholder, and opens the enlarged view on a tap.
 * setImageUrl() hands the address to the CoverArtSource, whose changed signal leads to
 * pictureChanged(); that sets or animates the opacity paintEvent() uses. Hero tag, tap and
 * painting all depend on hasNetworkPicture(), so they switch form together.
 */
#include "ProfilePictureWidget.h"

#include "ProfilePictureDetailWidget.h"
#include "utils/images/NetworkImageCache.h"
#include "utils/navigation/FadePageRoute.h"
#include "utils/navigation/HeroController.h"
#include "utils/navigation/Navigator.h"
#include "widgets/courses/CoverArtSource.h"

#include <QMouseEvent>
#include <cmath>
#include <QPainter>
#include <QVariantAnimation>

ProfilePictureWidget::ProfilePictureWidget(Options options, QWidget* parent)
    : QWidget(parent), settings(std::move(options)), source(new CoverArtSource(this)), fade(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("profilePicture"));
    // Rounded up so the circle is not cut: a radius of 12.3 gives 24.6 and so a side of 25.
    const int side = int(std::ceil(settings.radius * 2));
    setFixedSize(side, side);
    fade->setDuration(fadeMs);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        opacity = value.toReal();
        update();
    });
    connect(source, &CoverArtSource::changed, this, &ProfilePictureWidget::pictureChanged);
    // Comes after the connections, so a change signalled while the address is being set reaches
    // pictureChanged().
    setImageUrl(settings.imageUrl);
}

void ProfilePictureWidget::setImageUrl(const std::optional<QString>& address)
{
    settings.imageUrl = address;
    const QUrl url = hasNetworkPicture() ? QUrl(*address) : QUrl();
    // Only the picture form is a shared element: it flies to and from the enlarged view.
    HeroController::setTag(this, activeHeroTag());
    setCursor(opensDetailOnTap() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The same address keeps its picture and opacity, without a second fade. Tag and cursor are
    // already up to date by then.
    if (url == source->address())
        return;
    // Cleared before the source gets the address, so that a picture reported during that call can
    // still set the opacity itself.
    opacity = 0;
    source->setAddress(url);
    update();
}

void ProfilePictureWidget::setOverlay(std::optional<ProfilePictureOverlay> overlay)
{
    settings.overlay = overlay;
    update();
}

bool ProfilePictureWidget::hasNetworkPicture() const
{
    return settings.imageUrl && NetworkImageCache::isFetchable(QUrl(*settings.imageUrl));
}

bool ProfilePictureWidget::showsPicture() const
{
    return hasNetworkPicture() && source->image().has_value();
}

QSize ProfilePictureWidget::sizeHint() const
{
    return size();
}

void ProfilePictureWidget::pictureChanged()
{
    // A fade still running for the former picture would otherwise keep overwriting the opacity set
    // here.
    fade->stop();
    if (source->image())
    {
        // A picture already in memory shows at once; a downloaded one fades in.
        if (isVisible())
            fade->start();
        else
            opacity = 1;
    }
    else
        opacity = 0;
    update();
}

void ProfilePictureWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ProfilePicturePainter picture;
    if (hasNetworkPicture())
        picture.picture = source->image();
    picture.pictureOpacity = opacity;
    picture.overlay = settings.overlay;
    picture.devicePixelRatio = devicePixelRatioF();
    picture.paint(painter, QSizeF(size()));
}

void ProfilePictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing outside the widget cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && opensDetailOnTap())
    {
        openDetail();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void ProfilePictureWidget::openDetail()
{
    Navigator* navigator = Navigator::rootOf(this);
    if (!navigator)
        return;
    // The address can be dereferenced because opensDetailOnTap() has just confirmed that there is
    // one. The current image goes along, so the page has something to show during its own
    // download.
    navigator->push(new FadePageRoute(new ProfilePictureDetailWidget(*settings.imageUrl, settings.heroTag, source->image())));
}
