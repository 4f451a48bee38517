/*
 * Lays out one toast as a row with an optional picture, the texts and a close button, then starts
 * the card. The presence of a description settles the layout once, in the constructor: the message
 * then becomes a title above it and the picture is left out. The overrides supply what is
 * particular to a toast, its outline, its place at the top and the tap on its body, while
 * OverlayCard provides start(), dismiss() and isDismissing().
 */
#include "TambrixToastWidget.h"

#include "elements/ImageButton.h"
#include "elements/StyledText.h"
#include "retention/PromptParts.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
constexpr qreal toastRadius = 20;
}

TambrixToastWidget::TambrixToastWidget(Content c, QWidget* overlay) : OverlayCard(overlay, Theme::background), content(std::move(c))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(12);
    // Presence decides, not length: an empty description string still counts as one and removes
    // the picture.
    const bool described = content.description.has_value();
    if (!described)
    {
        auto* image = new QLabel(this);
        image->setFixedSize(38, 27);
        image->setPixmap(AssetPath::pixmap(content.imageAsset, overlay->devicePixelRatioF()));
        image->setScaledContents(true);
        // Clicks on the picture fall through to the card, so they count as taps on the body.
        image->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(image);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    const TextStyle messageStyle = described ? Theme::text(Theme::TextRole::titleMedium)
                                             : Theme::text(Theme::TextRole::bodyLarge).heavier();
    texts->addWidget(textLabel(content.message, messageStyle, this));
    const TextStyle descriptionStyle = Theme::text(Theme::TextRole::bodyMedium).heavier();
    if (described && content.selectableDescription)
    {
        // A label the mouse can select in, so the text can be copied.
        QLabel* description = PromptParts::textLabel(*content.description, descriptionStyle, Qt::AlignLeft, this);
        description->setObjectName(QStringLiteral("toastDescription"));
        description->setTextInteractionFlags(Qt::TextSelectableByMouse);
        description->setCursor(Qt::IBeamCursor);
        texts->addWidget(description);
    }
    else if (described)
        texts->addWidget(textLabel(*content.description, descriptionStyle, this));
    row->addLayout(texts, 1);
    close = new ImageButton(QStringLiteral("assets/images/general/close-button-red.png"), QSize(24, 24), this);
    connect(close, &QAbstractButton::clicked, this, &TambrixToastWidget::dismiss);
    row->addWidget(close, 0, Qt::AlignVCenter);
    if (content.onTap)
        setCursor(Qt::PointingHandCursor);
    // Called last, once the row is filled, and from this constructor: while OverlayCard's own
    // constructor runs, shape() and restingGeometry() do not yet resolve to the versions here.
    start();
}

QWidget* TambrixToastWidget::closeButton() const { return close; }

QPainterPath TambrixToastWidget::shape(const QRectF& card) const
{
    // Square top corners, bottom ones rounded as quarter circles: a rounded card with its top half squared off.
    QPainterPath path;
    // Winding fill makes the two overlapping shapes one solid area; the default odd-even rule
    // would leave their overlap as a hole.
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(card, toastRadius, toastRadius);
    path.addRect(QRectF(card.left(), card.top(), card.width(), card.height() / 2));
    return path.simplified();
}

QRect TambrixToastWidget::restingGeometry(int overlayWidth, int height) const { return { 0, 0, overlayWidth, height }; }

void TambrixToastWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget that took the press also gets the release, even with the pointer moved off it, so
    // the position is checked to let the user cancel by dragging away. A card already on its way
    // out ignores the tap.
    if (rect().contains(event->position().toPoint()) && content.onTap && !isDismissing())
        content.onTap();
}
