/*
 * Builds a preview card from a drum's texts and sample, then shows it through the dialog route
 * with a placement of its own.
 */
#include "DrumKitExplanationDialog.h"

#include "PreviewCard.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/DismissibleDialogRoute.h"

#include <QPointer>

PreviewCard* DrumKitExplanationDialog::create(DrumKitExplanationItemType item, SampleModel& model, TambrixInteropSender& sender)
{
    const AppLocalizations& texts = AppLocalization::instance();
    const QString asset = DrumKitExplanationItemContent::sampleAsset(item);
    // The asset path is captured by value because the loader can run after this function has
    // returned.
    auto* card = new PreviewCard({ DrumKitExplanationItemContent::fullName(item, texts), DrumKitExplanationItemContent::description(item, texts) },
        model, sender, [asset]() -> QCoro::Task<std::optional<QByteArray>> { co_return SamplePreview::readAsset(asset); });
    card->setObjectName(QStringLiteral("drumKitExplanationDialog"));
    return card;
}

QCoro::Task<> DrumKitExplanationDialog::show(QWidget* context, DrumKitExplanationItemType item, SampleModel& model, TambrixInteropSender& sender)
{
    QPointer<PreviewCard> card = create(item, model, sender);
    DismissibleDialogRoute::Options options;
    // Centres the card at the bottom: a stage 1000 wide starting at 0 puts its left edge at 312.
    // QRect::bottom() is the last row inside, hence the + 1. The guarded pointer yields height 0
    // if the card is gone.
    options.placement = [card](const QRect& stage) {
        const int height = card ? card->heightForWidth(width) : 0;
        return QRect(stage.left() + (stage.width() - width) / 2, stage.bottom() + 1 - height, width, height);
    };
    co_await DismissibleDialogRoute::show(context, card, options);
}
