#include "VideoView.h"

#include "utils/Scheduler.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>

#include <chrono>

namespace {

// A round translucent button showing pause while the clip plays and play while it is paused.
class PlayPauseButton : public QAbstractButton
{
public:
    explicit PlayPauseButton(QWidget* parent) : QAbstractButton(parent)
    {
        setObjectName("videoPlayPause");
        setCursor(Qt::PointingHandCursor);
        setCheckable(true); // checked while paused
        setFixedSize(side, side);
        setAccessibleName(QStringLiteral("play/pause"));
    }

    static constexpr int side = 40;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, underMouse() ? 170 : 120));
        painter.drawEllipse(QRectF(rect()));
        painter.setBrush(Qt::white);
        const QPointF centre = QRectF(rect()).center();
        if (isChecked())
        {
            QPainterPath triangle;
            triangle.moveTo(centre + QPointF(-5, -9));
            triangle.lineTo(centre + QPointF(10, 0));
            triangle.lineTo(centre + QPointF(-5, 9));
            triangle.closeSubpath();
            painter.drawPath(triangle);
        }
        else
        {
            painter.drawRoundedRect(QRectF(centre.x() - 8, centre.y() - 9, 5, 18), 1.5, 1.5);
            painter.drawRoundedRect(QRectF(centre.x() + 3, centre.y() - 9, 5, 18), 1.5, 1.5);
        }
    }
};

constexpr int controlMargin = 12;

} // namespace

VideoView::VideoView(Options given, QWidget* parent)
    : QWidget(parent), options(std::move(given)), held(std::make_shared<MpvPlayer>())
{
    setObjectName("videoView");
    control = new PlayPauseButton(this);
    control->hide();
    connect(control, &QAbstractButton::clicked, this, &VideoView::togglePaused);
    connect(held.get(), &MpvPlayer::frameReady, this, &VideoView::renderFrame);
}

VideoView::~VideoView()
{
    // Letting go of the core can take a moment: not while the page is being taken down.
    std::shared_ptr<MpvPlayer> released = std::move(held);
    released->disconnect(this);
    Scheduler::shared().schedule(std::chrono::milliseconds(0), nullptr, [released] {});
}

void VideoView::showEvent(QShowEvent*)
{
    if (openScheduled || options.address.isEmpty())
        return;
    openScheduled = true;
    Scheduler::shared().schedule(std::chrono::milliseconds(0), this, [this] { held->open(options.address); });
}

void VideoView::renderFrame()
{
    // At the clip's own size once known: the player then only converts, and the painter scales.
    const QSize clip = held->videoSize();
    const QSize pixels = clip.isEmpty() ? size() * devicePixelRatioF() : clip;
    if (pixels.isEmpty() || !isVisible())
        return;
    // A new size gets a new image, kept only once the player has drawn into it.
    QImage target = frame.size() == pixels ? frame : QImage(pixels, QImage::Format_RGB32);
    if (!held->render(target))
        return;
    frame = std::move(target);
    update();
}

void VideoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (options.topCornerRadius > 0)
    {
        // Only the top corners are rounded; the card shows through them.
        const qreal radius = options.topCornerRadius;
        const QRectF area = rect();
        QPainterPath shape;
        shape.moveTo(area.bottomLeft());
        shape.lineTo(area.left(), area.top() + radius);
        shape.arcTo(QRectF(area.left(), area.top(), 2 * radius, 2 * radius), 180, -90);
        shape.lineTo(area.right() - radius, area.top());
        shape.arcTo(QRectF(area.right() - 2 * radius, area.top(), 2 * radius, 2 * radius), 90, -90);
        shape.lineTo(area.bottomRight());
        shape.closeSubpath();
        painter.setClipPath(shape);
    }
    painter.fillRect(rect(), Qt::black);
    if (frame.isNull())
        return;
    QSizeF drawn = frame.size();
    drawn.scale(size(), options.fit == MpvPlayer::Fit::cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(rect(), Qt::IntersectClip);
    painter.drawImage(QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn), frame);
}

void VideoView::resizeEvent(QResizeEvent*)
{
    placeControl();
    renderFrame();
}

void VideoView::enterEvent(QEnterEvent*) { control->show(); }

void VideoView::leaveEvent(QEvent*)
{
    // A paused clip keeps its play button in view.
    control->setVisible(held->isPaused());
}

void VideoView::togglePaused()
{
    held->setPaused(!held->isPaused());
    control->setChecked(held->isPaused());
    control->setVisible(held->isPaused() || underMouse());
}

void VideoView::placeControl()
{
    control->move(controlMargin, height() - PlayPauseButton::side - controlMargin);
}
