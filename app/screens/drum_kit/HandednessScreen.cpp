#include "HandednessScreen.h"

#include "models/provider/DrumKitModel.h"
#include "services/analytics/AnalyticsSink.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/dialogs/DrumKitSettingsDialogHook.h"
#include "widgets/drum_kit/HandednessWidget.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace {

HandednessScreen::KitViewFactory& kitViewFactory()
{
    static HandednessScreen::KitViewFactory factory;
    return factory;
}

} // namespace

void HandednessScreen::setKitViewFactory(KitViewFactory factory) { kitViewFactory() = std::move(factory); }

HandednessScreen::HandednessScreen(DrumKitModel& kitModel, QWidget* parent) : QWidget(parent), model(kitModel)
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 24, 16, 16);
    column->setSpacing(16);

    prompt = new QLabel;
    prompt->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignCenter);
    column->addWidget(prompt);

    const double scale = model.fingerDrumming() ? 1.0 : 0.75;
    kitBox = new QWidget;
    kitBox->setObjectName(QStringLiteral("handednessKitArea"));
    kitBox->setFixedSize(static_cast<int>(std::lround(kitAreaWidth)), static_cast<int>(std::lround(kitAreaHeight * scale)));
    if (kitViewFactory())
        if (QWidget* kit = kitViewFactory()(model, scale))
        {
            auto* holder = new QVBoxLayout(kitBox);
            holder->setContentsMargins(0, 0, 0, 0);
            holder->addWidget(kit);
        }
    column->addWidget(kitBox, 0, Qt::AlignHCenter);

    handedness = new HandednessWidget(model, [this] { madeChange = true; });
    column->addWidget(handedness);
    column->addStretch(1);

    PageScaffold::Options options;
    options.title = QString();
    options.heroTag = QStringLiteral("handedness");
    options.child = body;
    page = new PageScaffold(options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    // Every way back comes here: a change asks first whether all kits follow.
    Navigator::setBackRequestHandler(this, [this] { static_cast<void>(leave()); });
    LocalizationRefresh::install(this, [this] {
        page->setTitle(localizations().handednessTitle());
        prompt->setText(localizations().selectSetupTitle());
    });
}

QCoro::Task<> HandednessScreen::leave()
{
    if (leaving)
        co_return;
    leaving = true;
    QPointer<HandednessScreen> self(this);
    if (madeChange)
    {
        const DrumKitSettingsDialogHook::Answer answer = co_await DrumKitSettingsDialogHook::ask(this);
        if (!self)
            co_return;
        const bool answered = answer != DrumKitSettingsDialogHook::Answer::none;
        const bool toAll = answer == DrumKitSettingsDialogHook::Answer::applyToAll;
        const bool leftHanded = model.leftHanded();
        if (answered)
            logChange(leftHanded, toAll);
        if (toAll)
        {
            try
            {
                std::map<DrumKitSettingType, bool> change { { DrumKitSettingType::handedness, leftHanded } };
                co_await model.applyDrumKitSetting(std::move(change), true);
            }
            catch (const std::exception& error)
            {
                qWarning("Applying the handedness to every kit failed: %s", error.what());
            }
            if (!self)
                co_return;
        }
    }
    close();
}

void HandednessScreen::logChange(bool leftHanded, bool applyToAll)
{
    AnalyticsSink::shared().logEvent(QStringLiteral("handedness_changed"),
        { { QStringLiteral("to"), leftHanded ? QStringLiteral("left") : QStringLiteral("right") },
            { QStringLiteral("apply_to_all"), applyToAll } });
}

void HandednessScreen::close()
{
    if (Navigator* navigator = Navigator::of(this))
        navigator->popWithoutAsking();
}
