/*
 * Sets a TutorialCard into a bubble with room for an arrow, paints that arrow, and closes its own
 * route. The arrow's direction decides where the free space goes and which edge may move.
 * placedIn() measures the layout and may shrink its margins to fit the box; arrowRect() and
 * painting then work from the height the widget really got.
 */
#include "TutorialDialog.h"

#include "TutorialCard.h"
#include "utils/AppLocalization.h"
#include "utils/images/AssetPath.h"
#include "utils/navigation/OwnRoute.h"
#include "widgets/elements/TambrixButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

TutorialDialog::TutorialDialog(Content content, QWidget* parent) : QWidget(parent), shown(std::move(content))
{
    setObjectName(QStringLiteral("tutorialDialog"));
    QString label = shown.buttonLabel;
    if (label.isEmpty())
    {
        const AppLocalizations& texts = AppLocalization::instance();
        label = shown.isLast ? texts.doneTitle() : texts.nextTitle();
    }
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(sideInset, sideInset, sideInset, 68);
    column->setSpacing(0);
    // For a downward arrow the stretch pushes the card onto the bottom margin of 68. For an upward
    // one the card starts at 16 + 42 = 58, under the arrow's top at 40, and the stretch goes below
    // it.
    if (shown.arrow == TutorialPlacement::Arrow::down)
        column->addStretch(1);
    else
        column->addSpacing(42);
    auto* card = new TutorialCard({ shown.title, shown.text, shown.textColour, label },
        QMargins(cardMargin, cardMargin, cardMargin, cardMargin), this);
    cardWidget = card;
    closeButton = card->button();
    closeButton->setOnPressed([this] { OwnRoute::close(this); });
    column->addWidget(card);
    if (shown.arrow == TutorialPlacement::Arrow::up)
        column->addStretch(1);
}

QRectF TutorialDialog::arrowRect() const
{
    if (shown.arrow == TutorialPlacement::Arrow::down)
        return { QPointF(shown.arrowOffset, height() - TutorialPlacement::downArrowAboveBottom - arrowSize.height()), arrowSize };
    return { QPointF(shown.arrowOffset, 40), arrowSize };
}

QRect TutorialDialog::placedIn(const QRectF& box)
{
    QLayout* column = layout();
    QMargins margins = column->contentsMargins();
    // A placement can follow an earlier one that shrank the margins, so both are set back to full
    // before measuring; otherwise the card would stay squeezed in a larger box.
    margins.setTop(sideInset);
    column->setContentsMargins(margins);
    const int width = qRound(box.width());
    const auto neededHeight = [column, width] {
        return column->hasHeightForWidth() ? column->totalHeightForWidth(width) : column->totalMinimumSize().height();
    };
    QLayout* cardColumn = cardWidget->layout();
    QMargins inner = cardColumn->contentsMargins();
    inner.setTop(cardMargin);
    cardColumn->setContentsMargins(inner);
    cardWidget->updateGeometry(); // the bubble's column measures the card anew
    int needed = neededHeight();
    if (needed > box.height() && shown.arrow == TutorialPlacement::Arrow::down)
    {
        // Example for a box 200 high and a need of 240: the inset drops from 16 to 0 and the need
        // to 224, then the card's top margin goes from 32 to its floor of 16 and the need to 208.
        // The last 8 are added above the box, whose bottom edge stays.
        margins.setTop(std::max(0, sideInset - (needed - int(box.height()))));
        column->setContentsMargins(margins);
        needed = neededHeight();
        // Then the card's own space above its title, down to half of it.
        inner.setTop(std::max(cardMargin / 2, cardMargin - (needed - int(box.height()))));
        cardColumn->setContentsMargins(inner);
        cardWidget->updateGeometry();
        needed = neededHeight();
    }
    QRectF placed = box;
    if (needed > box.height())
    {
        if (shown.arrow == TutorialPlacement::Arrow::down)
            placed.setTop(box.bottom() - needed);
        else
            placed.setHeight(needed);
    }
    return placed.toRect();
}

void TutorialDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPixmap arrow = AssetPath::pixmap(arrowAsset, devicePixelRatioF());
    const QRectF place = arrowRect();
    if (arrow.isNull())
        return;
    if (shown.arrow == TutorialPlacement::Arrow::down)
    {
        // Tinted orange and turned by half a turn.
        QPixmap tinted(arrow.size());
        tinted.setDevicePixelRatio(arrow.devicePixelRatio());
        tinted.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the pixmap is drawn from below.
            QPainter tint(&tinted);
            tint.drawPixmap(0, 0, arrow);
            // Multiply also lays orange on the transparent pixels around the arrow; the
            // DestinationIn pass after it cuts the result back to the arrow's own alpha.
            tint.setCompositionMode(QPainter::CompositionMode_Multiply);
            tint.fillRect(tinted.rect(), orange);
            tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            tint.drawPixmap(0, 0, arrow);
        }
        // With the origin at the arrow's centre the half turn leaves it in the same rectangle,
        // which is why it is drawn from minus half its size.
        painter.translate(place.center());
        painter.rotate(180);
        painter.drawPixmap(QRectF(-place.width() / 2, -place.height() / 2, place.width(), place.height()), tinted, tinted.rect());
    }
    else
        painter.drawPixmap(place, arrow, arrow.rect());
}

void TutorialDialog::mousePressEvent(QMouseEvent* event)
{
    // Beside the card is outside the bubble: it closes as the button does.
    event->accept();
    // Both sides are in the bubble's coordinates. The strip belongs to the card, while the insets
    // and the arrow count as outside.
    if (!cardWidget->geometry().contains(event->position().toPoint()))
        OwnRoute::close(this);
}
