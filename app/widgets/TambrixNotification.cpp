/*
 * Shows a banner in the nearest navigator's overlay and sorts its mouse input into clicks and
 * drags. show() creates the card and hands it to the overlay; a press records place and time, and
 * the release compares against them to run the action or to pass a speed to dragEnded().
 */
#include "TambrixNotification.h"

#include "elements/ImageButton.h"
#include "elements/StyledText.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
constexpr qreal radius = 20;
constexpr qreal clickSlop = 6; // a press that moves further is a drag, not a click
} // namespace

void TambrixNotification::show(QWidget* context, const QString& title, const QString& text, std::function<void()> onTap)
{
    Navigator* overlay = Navigator::of(context);
    // Without an overlay no card is made and onTap is never called.
    if (overlay == nullptr)
    {
        qWarning("TambrixNotification: no overlay above the context");
        return;
    }
    overlay->insertOverlayEntry(new TambrixNotification(title, text, std::move(onTap), overlay));
}

TambrixNotification::TambrixNotification(const QString& title, const QString& text, std::function<void()> action,
                                         QWidget* overlay)
    : OverlayCard(overlay, Theme::surface), onTap(std::move(action))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(textLabel(title, Theme::text(Theme::TextRole::titleMedium), this));
    texts->addWidget(textLabel(text, Theme::text(Theme::TextRole::bodyMedium).heavier(), this));
    row->addLayout(texts, 1);
    close = new ImageButton(QStringLiteral("assets/images/general/close-button-red.png"), QSize(24, 24), this);
    connect(close, &QAbstractButton::clicked, this, &TambrixNotification::dismiss);
    row->addWidget(close, 0, Qt::AlignVCenter);
    setCursor(Qt::PointingHandCursor);
    start();
}

QWidget* TambrixNotification::closeButton() const { return close; }

void TambrixNotification::dragEnded(double velocityY)
{
    // The comparison is strict: exactly 400 upwards leaves the card in place, as does any downward
    // speed.
    if (velocityY < -flingSpeed)
        dismiss();
}

QPainterPath TambrixNotification::shape(const QRectF& card) const
{
    QPainterPath path;
    path.addRoundedRect(card, radius, radius);
    return path;
}

QRect TambrixNotification::restingGeometry(int overlayWidth, int height) const
{
    // An overlay 360 wide gives a card 344 wide at (8, 8), matching contentWidth().
    return { margin, margin, overlayWidth - 2 * margin, height };
}

void TambrixNotification::mousePressEvent(QMouseEvent* event)
{
    // Global coordinates keep the distance right even if the card itself moves between press and
    // release.
    pressPoint = event->globalPosition();
    pressTime = event->timestamp();
}

void TambrixNotification::mouseReleaseEvent(QMouseEvent* event)
{
    // A card already on its way out ignores further clicks and flings.
    if (isDismissing())
        return;
    const QPointF moved = event->globalPosition() - pressPoint;
    if (std::abs(moved.x()) <= clickSlop && std::abs(moved.y()) <= clickSlop)
    {
        if (onTap)
            onTap();
        return;
    }
    // At least 1 ms is assumed, so a release with the same timestamp doesn't divide by zero.
    // Moving 60 up in 100 ms gives -600 and dismisses; 30 up gives -300 and doesn't.
    const double seconds = std::max<quint64>(event->timestamp() - pressTime, 1) / 1000.0;
    dragEnded(moved.y() / seconds);
}
