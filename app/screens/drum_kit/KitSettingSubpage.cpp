/*
 * Gives setting pages their scaffold and one way out, leave(), which the navigator's back requests
 * reach through a handler. The subclass supplies what differs: whether to ask, what to log and
 * what to apply to all kits. leave() is a coroutine that may wait for the dialog and then for the
 * model before it closes the page.
 */
#include "KitSettingSubpage.h"

#include "models/provider/DrumKitModel.h"
#include "utils/navigation/Navigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/dialogs/DrumKitSettingsDialogHook.h"

#include <QPointer>
#include <QVBoxLayout>

KitSettingSubpage::KitSettingSubpage(DrumKitModel& kitModel, const QString& heroTag, QWidget* body, QWidget* parent)
    : QWidget(parent), model(kitModel)
{
    PageScaffold::Options options;
    options.title = QString();
    options.heroTag = heroTag;
    options.child = body;
    page = new PageScaffold(options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    Navigator::setBackRequestHandler(this, [this] { static_cast<void>(leave()); });
}

QCoro::Task<> KitSettingSubpage::leave()
{
    // A second back request while the dialog or the saving is pending ends here, so the question
    // is not asked twice.
    if (leaving)
        co_return;
    leaving = true;
    // The page may be gone after either wait below, so this pointer is checked before members are
    // used again.
    QPointer<KitSettingSubpage> self(this);
    if (hasChange())
    {
        const DrumKitSettingsDialogHook::Answer answer = co_await DrumKitSettingsDialogHook::ask(this);
        if (!self)
            co_return;
        // An answer of none is neither logged nor applied to all kits, but the page still closes.
        const bool toAll = answer == DrumKitSettingsDialogHook::Answer::applyToAll;
        if (answer != DrumKitSettingsDialogHook::Answer::none)
            logAnswer(toAll);
        if (toAll)
        {
            try
            {
                co_await model.applyDrumKitSetting(changeForAllKits(), true);
            }
            catch (const std::exception& error)
            {
                // Saved locally; the server gets it from the queue of failed requests.
                qWarning("Applying a kit setting to every kit failed: %s", error.what());
            }
            if (!self)
                co_return;
        }
    }
    // `leaving` is set by now, so a request that came back to this handler would end at the guard
    // above without closing the page.
    if (Navigator* navigator = Navigator::of(this))
        navigator->popWithoutAsking();
}
