/*
 * Points at a course page's reward element with a full-window bubble: an arrow under the element
 * and a text card below it. The anchor's rectangle is taken once, in the constructor, and both
 * arrow and card are placed from it through TutorialPlacement, so a later move of the anchor is
 * not followed. The static show() builds the bubble and awaits its route; the card's button and a
 * press beside the card both end in OwnRoute::close().
 */
#include "AchievementTutorialDialog.h"

#include "TutorialCard.h"
#include "TutorialDialog.h"
#include "TutorialPlacement.h"
#include "utils/AppLocalization.h"
#include "utils/images/AssetPath.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/OwnRoute.h"
#include "widgets/elements/TambrixButton.h"

#include <QMouseEvent>
#include <QPainter>

AchievementTutorialDialog::AchievementTutorialDialog(bool isTensionRods, QWidget* anchor)
{
    setObjectName(QStringLiteral("achievementTutorialDialog"));
    // Without an anchor the rectangle stays null, and the placement then works from an empty
    // rectangle at the origin.
    if (anchor != nullptr && anchor->window() != nullptr)
        anchorInWindow = QRectF(anchor->mapTo(anchor->window(), QPoint(0, 0)), QSizeF(anchor->size()));
    const AppLocalizations& texts = AppLocalization::instance();
    // "OK" in every language.
    cardWidget = new TutorialCard({ .title = isTensionRods ? texts.tensionRods() : texts.drumHeads(),
                                      .body = isTensionRods ? texts.earnTensionRodsBody() : texts.earnDrumHeadsBody(),
                                      .buttonLabel = QStringLiteral("OK") },
        QMargins(32, 32, 32, 32), this);
    cardWidget->button()->setOnPressed([this] { OwnRoute::close(this); });
}

QCoro::Task<> AchievementTutorialDialog::show(bool isTensionRods, QWidget* anchor)
{
    Navigator* root = anchor != nullptr ? Navigator::rootOf(anchor) : nullptr;
    // No anchor or no root navigator means no bubble: the coroutine completes at once, before
    // anything is allocated.
    if (root == nullptr)
        co_return;
    auto* bubble = new AchievementTutorialDialog(isTensionRods, anchor);
    // The whole window, no inset: the element's window position is its position in the bubble.
    DismissibleDialogRoute::Options options;
    options.placement = [](const QRect& stage) { return stage; };
    co_await DismissibleDialogRoute::show(root, bubble, options);
}

QRectF AchievementTutorialDialog::arrowRect() const
{
    return { TutorialPlacement::underAnchor(anchorInWindow).arrowTopLeft, TutorialDialog::arrowSize };
}

void AchievementTutorialDialog::resizeEvent(QResizeEvent*)
{
    // The card is 375 - 32 = 343 wide and starts at x = 16; its height follows from how the text
    // wraps at that width.
    const double top = TutorialPlacement::underAnchor(anchorInWindow).cardTop;
    const int width = columnWidth - 32;
    cardWidget->setGeometry(16, int(top), width, cardWidget->heightForWidth(width));
}

void AchievementTutorialDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap arrow = AssetPath::pixmap(TutorialDialog::arrowAsset, devicePixelRatioF());
    if (!arrow.isNull())
        painter.drawPixmap(arrowRect(), arrow, arrow.rect());
}

void AchievementTutorialDialog::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (!cardWidget->geometry().contains(event->position().toPoint()))
        OwnRoute::close(this);
}
