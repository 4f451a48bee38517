/*
 * Joins a text card, a sample player row and the preview that the row controls. A tap on the row
 * goes to the preview, and the card's button closes the route.
 */
#include "PreviewCard.h"

#include "SamplePlayerRow.h"
#include "TutorialCard.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/OwnRoute.h"
#include "widgets/elements/TambrixButton.h"

#include <QVBoxLayout>

PreviewCard::PreviewCard(const Content& content, SampleModel& model, TambrixInteropSender& sender, SamplePreview::Fetch fetch)
{
    samplePreview = new SamplePreview(this, model, sender, std::move(fetch));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    cardWidget = new TutorialCard({ .title = content.title, .body = content.text, .buttonLabel = AppLocalization::instance().doneTitle() },
        content.margins, this);
    cardWidget->button()->setOnPressed([this] { OwnRoute::close(this); });
    playerRow = new SamplePlayerRow(&model, [this] { samplePreview->tap(); });
    cardWidget->addRow(playerRow, 16);
    layout->addWidget(cardWidget);
}

// This body runs before QWidget's destructor deletes the child widgets, so the preview is told
// while the card's parts still exist.
PreviewCard::~PreviewCard() { samplePreview->cardClosed(); }

int PreviewCard::heightForWidth(int width) const { return cardWidget->heightForWidth(width); }
