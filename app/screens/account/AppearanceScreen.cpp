/*
 * Shows the appearance and accent choices and keeps them in step with the appearance model. A tap
 * on a card or a circle only calls the model; the model's change signal then leads to refresh,
 * which redraws both cards and the grid from the model's values. A change made elsewhere therefore
 * reaches the page by the same path. A change of language runs refresh too.
 */
#include "AppearanceScreen.h"

#include "models/provider/AppearanceModel.h"
#include "models/provider/SharedModels.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/settings/AppearanceButton.h"
#include "widgets/settings/ThemeColorGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// The page keeps a reference to the model, not a copy, so the model must outlive it.
AppearanceScreen::AppearanceScreen(AppearanceModel& appearance, QWidget* parent) : QWidget(parent), model(appearance)
{
    setObjectName(QStringLiteral("appearanceScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    // The cards bring a margin of their own, which is taken off here so that the two add up to 16
    // above the cards; the spacing below them reaches 32 in the same way.
    column->setContentsMargins(16, 16 - AppearanceButton::margin, 16, 16);
    column->setSpacing(0);

    auto* cards = new QHBoxLayout;
    cards->setSpacing(0);
    lightCard = new AppearanceButton(AppearanceType::light, [this] { model.updateType(AppearanceType::light); }, body);
    lightCard->setObjectName(QStringLiteral("lightAppearance"));
    darkCard = new AppearanceButton(AppearanceType::dark, [this] { model.updateType(AppearanceType::dark); }, body);
    darkCard->setObjectName(QStringLiteral("darkAppearance"));
    // Three equal stretches, before, between and after the cards, spread them evenly over the row.
    cards->addStretch(1);
    cards->addWidget(lightCard);
    cards->addStretch(1);
    cards->addWidget(darkCard);
    cards->addStretch(1);
    column->addLayout(cards);
    column->addSpacing(32 - AppearanceButton::margin);

    themeTitle = new QLabel(body);
    themeTitle->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    themeTitle->setTextFormat(Qt::PlainText);
    column->addWidget(themeTitle);
    grid = new ThemeColorGrid([this](int accent) { model.updateColor(accent); }, body);
    column->addWidget(grid);
    column->addStretch(1);

    PageScaffold::Options options;
    options.title = QString();
    options.backgroundColor = QColor(0xFFEFEFEF);
    options.child = body;
    page = new PageScaffold(options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    connect(&model, &AppearanceModel::changed, this, &AppearanceScreen::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    // The first fill: until this call the cards have no state and the title label no text.
    refresh();
}

AppearanceScreen* AppearanceScreen::build(QWidget* parent)
{
    AppearanceModel* shared = SharedModels::find<AppearanceModel>();
    // The caller has to expect null, since the page cannot work without a model to refer to.
    return shared != nullptr ? new AppearanceScreen(*shared, parent) : nullptr;
}

void AppearanceScreen::refresh()
{
    const AppearanceType current = model.appearanceType();
    const int accent = model.appearanceItem();
    for (AppearanceButton* card : { lightCard, darkCard })
        card->setState(model.getSelectedColors(card->type()), card->type() == current, accent);
    // The grid needs the appearance as well as the accent to mark its selection.
    grid->setSelection(current, accent);
    // Only the texts depend on the localisation. The colours and the selection are set before this
    // check, so they are up to date even when the texts have to wait for a later refresh.
    if (!LocalizationRefresh::available(this))
        return;
    page->setTitle(localizations().appearanceTitle());
    themeTitle->setText(localizations().themeColorTitle());
}
