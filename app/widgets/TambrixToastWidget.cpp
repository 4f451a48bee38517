#include "TambrixToastWidget.h"

#include "OverlayCardShadow.h"
#include "animation/Tween.h"
#include "elements/ImageButton.h"
#include "utils/Scheduler.h"
#include "utils/images/AssetPath.h"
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

QPainterPath cardShape(const QRectF& card)
{
    // Square top corners, rounded bottom ones.
    QPainterPath path;
    path.moveTo(card.topLeft());
    path.lineTo(card.topRight());
    path.lineTo(card.right(), card.bottom() - radius);
    path.quadTo(card.bottomRight(), QPointF(card.right() - radius, card.bottom()));
    path.lineTo(card.left() + radius, card.bottom());
    path.quadTo(card.bottomLeft(), QPointF(card.left(), card.bottom() - radius));
    path.closeSubpath();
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

TambrixToastWidget::TambrixToastWidget(Content c, QWidget* overlay) : QWidget(overlay), content(std::move(c))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);
    const bool described = content.description.has_value();
    if (!described)
    {
        auto* image = new QLabel(this);
        image->setFixedSize(38, 27);
        image->setPixmap(QPixmap(AssetPath::resource(content.imageAsset)));
        image->setScaledContents(true);
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(image);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const TextStyle messageStyle = described ? Theme::text(Theme::TextRole::titleMedium)
                                             : Theme::text(Theme::TextRole::bodyLarge).heavier();
    texts->addWidget(textLabel(content.message, messageStyle, this));
    if (described)
        texts->addWidget(textLabel(*content.description, Theme::text(Theme::TextRole::bodyMedium).heavier(), this));
    row->addLayout(texts, 1);
    close = new ImageButton(QStringLiteral("assets/images/general/close-button-red.png"), QSize(24, 24), this);
    connect(close, &QAbstractButton::clicked, this, &TambrixToastWidget::dismiss);
    row->addWidget(close, 0, Qt::AlignVCenter);

    if (content.onTap)
        setCursor(Qt::PointingHandCursor);
    fade = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(fade);
    shadow = new OverlayCardShadow(this, { QColor(0, 0, 0, 40), { 0, 15 }, 15 }, cardShape);
    overlay->installEventFilter(this);
    entrance = new Tween(animationMs, this);
    connect(entrance, &Tween::valueChanged, this, &TambrixToastWidget::applyAnimation);
    place();
    applyAnimation();
    show();
    entrance->forward();

    // The timer is not cancelled by an earlier close; once the toast is gone it finds nothing to do.
    QPointer<TambrixToastWidget> self(this);
    Scheduler::shared().schedule(std::chrono::milliseconds(lifetimeMs), nullptr, [self] {
        if (!self.isNull())
            self->dismiss();
    });
}

QWidget* TambrixToastWidget::closeButton() const { return close; }

double TambrixToastWidget::shown() const { return entrance->value(); }

void TambrixToastWidget::dismiss()
{
    if (dismissing)
        return;
    dismissing = true;
    connect(entrance, &Tween::finished, this, &QObject::deleteLater);
    entrance->reverse();
}

void TambrixToastWidget::place()
{
    QWidget* overlay = parentWidget();
    if (overlay == nullptr)
        return;
    const int width = overlay->width();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    const double t = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(entrance != nullptr ? entrance->value() : 0);
    // From 0.3 of its own height above its place, down to its place.
    setGeometry(0, qRound(-0.3 * height * (1.0 - t)), width, height);
}

void TambrixToastWidget::applyAnimation()
{
    const double t = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(entrance->value());
    fade->setOpacity(t);
    shadow->setOpacity(t);
    place();
}

bool TambrixToastWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return false;
}

void TambrixToastWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (rect().contains(event->position().toPoint()) && content.onTap && !dismissing)
        content.onTap();
}

void TambrixToastWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::background);
    painter.drawPath(cardShape(rect()));
}
