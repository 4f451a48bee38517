/*
 * Shows one picture enlarged on a black page and closes on a click. The page paints just the
 * background; a child view paints the picture, so that the hero tag covers the picture alone.
 * image() picks what to show, place() sizes the view for it, and both the source's changed signal
 * and a resize lead back to place().
 */
#include "ProfilePictureDetailWidget.h"

#include "utils/navigation/HeroController.h"
#include "utils/navigation/Navigator.h"
#include "widgets/courses/CoverArtSource.h"

#include <QMouseEvent>
#include <QPainter>

// The picture itself, scaled to its rectangle; clicks go to the page.
class ProfilePictureDetailWidget::PictureView : public QWidget
{
public:
    explicit PictureView(ProfilePictureDetailWidget* page) : QWidget(page), owner(page)
    {
        setObjectName(QStringLiteral("profilePictureDetailImage"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& image = owner->image();
        if (!image)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(rect()), *image);
    }

private:
    ProfilePictureDetailWidget* owner;
};

ProfilePictureDetailWidget::ProfilePictureDetailWidget(const QString& imageUrl, const QString& heroTag, std::optional<QImage> shown,
                                                       QWidget* parent)
    : QWidget(parent), source(new CoverArtSource(this)), initial(std::move(shown)), view(new PictureView(this)), tag(heroTag)
{
    setObjectName(QStringLiteral("profilePictureDetail"));
    HeroController::setTag(view, tag);
    // Connected before the address is set, so a change signalled during that call is not missed.
    // The download can differ in size from the first picture, hence the new placement before the
    // repaint.
    connect(source, &CoverArtSource::changed, this, [this] {
        place();
        view->update();
    });
    source->setAddress(QUrl(imageUrl));
    place();
}

bool ProfilePictureDetailWidget::showsPicture() const
{
    // Counts the downloaded picture alone; the one handed in at the start does not make this true.
    return source->image().has_value();
}

const std::optional<QImage>& ProfilePictureDetailWidget::image() const
{
    // The download wins once it is there; until then the picture handed in is used, and the result
    // is empty if there was none.
    return source->image() ? source->image() : initial;
}

void ProfilePictureDetailWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

void ProfilePictureDetailWidget::resizeEvent(QResizeEvent*)
{
    place();
}

// At the picture's own size, smaller only to fit the page, in the middle.
void ProfilePictureDetailWidget::place()
{
    const auto& picture = image();
    if (!picture)
    {
        // With nothing to show, the view shrinks to a point at the page's centre.
        view->setGeometry(QRect(rect().center(), QSize(0, 0)));
        return;
    }
    // Size in logical points: 400 by 400 pixels at a ratio of 2 give 200 by 200, placed at (300,
    // 200) on an 800 by 600 page. A 1000 by 500 picture at a ratio of 1 is too wide there, so it
    // becomes 800 by 400 at (0, 100).
    QSizeF shown = QSizeF(picture->size()) / picture->devicePixelRatio();
    if (shown.width() > width() || shown.height() > height())
        shown.scale(QSizeF(size()), Qt::KeepAspectRatio);
    const QPointF corner((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    view->setGeometry(QRectF(corner, shown).toRect());
}

// A press and its release close the page: a tap, and equally the end of a drag in any direction.
void ProfilePictureDetailWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void ProfilePictureDetailWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        close();
    event->accept();
}

void ProfilePictureDetailWidget::close()
{
    // Set only after a successful pop: a refused one can be tried again, while further clicks on a
    // closing page do not pop the page beneath it.
    if (closing)
        return;
    if (Navigator* navigator = Navigator::of(this); navigator && navigator->pop())
        closing = true;
}
