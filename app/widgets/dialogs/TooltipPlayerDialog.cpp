/*
 * Builds a preview card that gets its sample from the song service and shows it along the bottom
 * edge of the stage.
 */
#include "TooltipPlayerDialog.h"

#include "PreviewCard.h"
#include "services/songs/SongApiService.h"
#include "utils/navigation/DismissibleDialogRoute.h"

#include <QPointer>

#include <exception>

namespace {

// The arguments are copied into the coroutine's frame, so the download does not depend on the
// lambda that started it; the sender behind the pointer must live until it ends.
QCoro::Task<std::optional<QByteArray>> downloadTooltip(TambrixInteropSender* sender, int id)
{
    try
    {
        co_return co_await SongApiService::getTooltip(*sender, id);
    }
    catch (const std::exception& error)
    {
        qWarning("The tooltip sample could not be had: %s", error.what());
        co_return std::nullopt;
    }
}

} // namespace

PreviewCard* TooltipPlayerDialog::create(const Tooltip& tooltip, SampleModel& model, TambrixInteropSender& sender)
{
    const int id = tooltip.id;
    TambrixInteropSender* host = &sender;
    auto* card = new PreviewCard({ tooltip.text, QString(), QMargins(32, 24, 32, 24) }, model, sender,
        [host, id] { return downloadTooltip(host, id); });
    card->setObjectName(QStringLiteral("tooltipPlayerDialog"));
    return card;
}

QCoro::Task<> TooltipPlayerDialog::show(QWidget* context, Tooltip tooltip, SampleModel& model, TambrixInteropSender& sender)
{
    QPointer<PreviewCard> card = create(tooltip, model, sender);
    DismissibleDialogRoute::Options options;
    options.placement = [card](const QRect& stage) {
        constexpr int width = 375 - 32;
        const int height = card ? card->heightForWidth(width) : 0;
        // QRect::bottom() is the last row inside, hence the + 1: a stage from 0 with height 800
        // has bottom 799, and a card 200 high starts at 800 - 200 = 600.
        return QRect(stage.left() + 16, stage.bottom() + 1 - height, width, height);
    };
    co_await DismissibleDialogRoute::show(context, card, options);
}
