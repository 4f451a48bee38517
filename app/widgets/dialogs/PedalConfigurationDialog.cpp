/*
 * Puts a foot-pedal setting's title and description on a card and shows it in a bottom sheet of
 * fixed size. show() creates the dialog without a parent, hands it to the route and completes when
 * the route does. The card's button ends that wait by closing the dialog's own route.
 */
#include "PedalConfigurationDialog.h"

#include "TutorialCard.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "utils/navigation/OwnRoute.h"
#include "widgets/elements/TambrixButton.h"

#include <QVBoxLayout>

PedalConfigurationDialog::PedalConfigurationDialog(PedalConfigurationType type, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pedalConfigurationDialog"));
    const AppLocalizations& texts = AppLocalization::instance();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 0);
    // Takes up the spare height, which pushes the card to the bottom of the sheet.
    column->addStretch(1);
    auto* card = new TutorialCard({ .title = PedalConfigurationTypeContext::title(type, texts),
                                      .body = PedalConfigurationTypeContext::description(type, texts),
                                      .buttonLabel = QStringLiteral("OK") },
        QMargins(32, 32, 32, 32), this);
    card->button()->setOnPressed([this] { OwnRoute::close(this); });
    column->addWidget(card);
}

QCoro::Task<> PedalConfigurationDialog::show(QWidget* context, PedalConfigurationType type)
{
    auto* dialog = new PedalConfigurationDialog(type);
    // A local of the coroutine, so it stays valid for as long as the await below is suspended.
    const ModalBottomSheetRoute::Options options = ModalBottomSheetRoute::fixedTransparent(sheetSize);
    co_await ModalBottomSheetRoute::show(context, dialog, options);
}
