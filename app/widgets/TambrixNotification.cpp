#include "TambrixNotification.h"

#include "OverlayCardShadow.h"
#include "animation/Tween.h"
#include "elements/ImageButton.h"
#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr qreal radius = 20;
constexpr qreal clickSlop = 6; // a press that moves further is a drag, not a click

QPainterPath cardShape(const QRectF& card)
{
    QPainterPath path;
    path.addRoundedRect(card, radius, radius);
    return path;
}

QLabel* textLabel(const QString& text, const TextStyle& style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(style.font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, style.color);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

void TambrixNotification::show(QWidget* context, const QString& title, const QString& text, std::function<void()> onTap)
{
    Navigator* overlay = Navigator::of(context);
    if (overlay == nullptr)
    {
        qWarning("TambrixNotification: no overlay above the context");
        return;
    }
    overlay->insertOverlayEntry(new TambrixNotification(title, text, std::move(onTap), overlay));
}

TambrixNotification::TambrixNotification(const QString& title, const QString& text, std::function<void()> action,
                                         QWidget* overlay)
    : QWidget(overlay), onTap(std::move(action))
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

    fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(fade);
    shadow = new OverlayCardShadow(this, { QColor(0, 0, 0, 40), { 0, 15 }, 15 }, cardShape);
    overlay->installEventFilter(this);
    entrance = new Tween(animationMs, this);
    connect(entrance, &Tween::valueChanged, this, &TambrixNotification::applyAnimation);
    place();
    applyAnimation();
    QWidget::show();
    entrance->forward();

    QPointer<TambrixNotification> self(this);
    Scheduler::shared().schedule(std::chrono::milliseconds(lifetimeMs), nullptr, [self] {
        if (!self.isNull())
            self->dismiss();
    });
}

QWidget* TambrixNotification::closeButton() const { return close; }

void TambrixNotification::dismiss()
{
    if (dismissing)
        return;
    dismissing = true;
    connect(entrance, &Tween::finished, this, &QObject::deleteLater);
    entrance->reverse();
}

void TambrixNotification::dragEnded(double velocityY)
{
    if (velocityY < -flingSpeed)
        dismiss();
}

void TambrixNotification::place()
{
    QWidget* overlay = parentWidget();
    if (overlay == nullptr)
        return;
    const int width = overlay->width() - 2 * margin;
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    const double t = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(entrance != nullptr ? entrance->value() : 0);
    setGeometry(margin, margin + qRound(-0.3 * height * (1.0 - t)), width, height);
}

void TambrixNotification::applyAnimation()
{
    const double t = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(entrance->value());
    fade->setOpacity(t);
    shadow->setOpacity(t);
    place();
}

bool TambrixNotification::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return false;
}

void TambrixNotification::mousePressEvent(QMouseEvent* event)
{
    pressPoint = event->globalPosition();
    pressTime = event->timestamp();
}

void TambrixNotification::mouseReleaseEvent(QMouseEvent* event)
{
    if (dismissing)
        return;
    const QPointF moved = event->globalPosition() - pressPoint;
    if (std::abs(moved.x()) <= clickSlop && std::abs(moved.y()) <= clickSlop)
    {
        if (onTap)
            onTap();
        return;
    }
    const double seconds = std::max<quint64>(event->timestamp() - pressTime, 1) / 1000.0;
    dragEnded(moved.y() / seconds);
}

void TambrixNotification::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::surface);
    painter.drawPath(cardShape(rect()));
}
