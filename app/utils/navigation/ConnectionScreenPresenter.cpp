/*
 * Runs the connection flow as coroutines. resolve() fills each unset service with a default,
 * startConnectionFlow() picks the onboarding's page or hands over to showConnectionScreen(), and
 * the latter surrounds the pushed page with device discovery, the `screenOpen` flag and the
 * optional portrait lock. The flag lives in the shared BluetoothDevicesModel, so presenters made
 * afresh for each call still exclude one another.
 */
#include "ConnectionScreenPresenter.h"

#include "Navigator.h"
#include "NavigatorKeys.h"
#include "models/provider/BluetoothDevicesModel.h"
#include "models/provider/OnboardingTarget.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "screens/connection/BluetoothConnectionScreen.h"
#include "screens/connection/ConnectionPages.h"
#include "screens/connection/DeviceListScreen.h"
#include "screens/free_play/FreePlayScreen.h"
#include "screens/onboarding/ConnectDeviceScreen.h"
#include "services/TambrixInterop.h"
#include "widgets/playalong/HighwayFrameHooks.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(connectionFlowLog, "tambrix.connection")

namespace {

// While no row offers the model (tests of other areas), the guard still holds within the process.
BluetoothDevicesModel& fallbackBluetoothDevices()
{
    static BluetoothDevicesModel model;
    return model;
}

// Drops the answer of a flow nobody waits for. A QCoro task starts at once and runs on after its
// handle is discarded, so callers may ignore what this returns.
QCoro::Task<> detached(QCoro::Task<bool> flow)
{
    co_await std::move(flow);
}

} // namespace

// The complete set of services for one flow. The models are held weakly, as they may be destroyed
// while a page is open.
struct ConnectionScreenPresenter::Resolved
{
    std::function<TambrixInteropSender&()> sender;
    std::function<QCoro::Task<>(QWidget*, QWidget*, PushOptions)> push;
    std::function<QWidget*(QWidget*, bool)> screen;
    std::function<QWidget*()> connectDeviceScreen;
    std::function<void(bool)> preferOrientations;
    QPointer<OnboardingTarget> onboarding;
    QPointer<SensorsTarget> sensors;
    QPointer<BluetoothDevicesModel> bluetoothDevices;

    // A missing sensors model counts as an empty one.
    bool noDevice() const { return sensors.isNull() || sensors->isEmpty(); }
};

ConnectionScreenPresenter::ConnectionScreenPresenter() : ConnectionScreenPresenter(Services {}) {}

ConnectionScreenPresenter::ConnectionScreenPresenter(Services services) : services(std::move(services)) {}

ConnectionScreenPresenter::Resolved ConnectionScreenPresenter::resolve() const
{
    Resolved resolved;
    // The bridge the connected-inputs model talks to, so the pages and the discovery reach the same engine.
    resolved.sender = services.sender ? services.sender
                                      : std::function<TambrixInteropSender&()>([]() -> TambrixInteropSender& {
                                            return ConnectionPages::engine();
                                        });
    resolved.push = services.push ? services.push : &TambrixNavigator::push;
    resolved.screen = services.screen ? services.screen : &ConnectionScreenPresenter::getScreen;
    resolved.connectDeviceScreen = services.connectDeviceScreen
        ? services.connectDeviceScreen
        : std::function<QWidget*()>([]() -> QWidget* { return new ConnectDeviceScreen(); });
    resolved.preferOrientations = services.preferOrientations ? services.preferOrientations : [](bool) {};
    resolved.onboarding = services.onboarding != nullptr ? services.onboarding : SharedModels::find<OnboardingTarget>();
    resolved.sensors = services.sensors != nullptr ? services.sensors : SharedModels::find<SensorsTarget>();
    BluetoothDevicesModel* bluetooth = services.bluetoothDevices;
    if (bluetooth == nullptr)
        bluetooth = SharedModels::find<BluetoothDevicesModel>();
    resolved.bluetoothDevices = bluetooth != nullptr ? bluetooth : &fallbackBluetoothDevices();
    return resolved;
}

QCoro::Task<bool> ConnectionScreenPresenter::startConnectionFlow(QPointer<QWidget> key, bool lockPortrait)
{
    // Everything the flow needs is taken now: the presenter may be gone before the page closes.
    const Resolved use = resolve();
    if (key.isNull())
        co_return false;
    // Help due and nothing listed gives the device choice; help due with one device listed goes on
    // to the connection page below. This branch neither starts discovery nor sets `screenOpen`.
    if (!use.onboarding.isNull() && use.onboarding->showConnectionHelp() && use.noDevice())
    {
        PushOptions modal;
        modal.showModal = true;
        co_await use.push(key, use.connectDeviceScreen(), modal);
        co_return true;
    }
    // A presenter in this coroutine's own frame lasts as long as the flow awaited on it, even if
    // the one that was called goes away.
    ConnectionScreenPresenter presenter(services);
    co_return co_await presenter.showConnectionScreen(std::move(key), lockPortrait);
}

QCoro::Task<bool> ConnectionScreenPresenter::showConnectionScreen(QPointer<QWidget> key, bool lockPortrait, bool fromOnboarding)
{
    const Resolved use = resolve();
    if (key.isNull())
        co_return false;
    co_await use.sender().isBluetoothPermissionGranted();
    // A desktop window is no tablet, so the portrait lock applies; it changes nothing here.
    if (lockPortrait)
        use.preferOrientations(true);
    const QPointer<QWidget> context = fromOnboarding ? key : QPointer<QWidget>(NavigatorKeys::leftNavigator().data());
    // Checked after the await above, during which the widgets, the model or the flag may have
    // changed. Nothing suspends between here and setting the flag, so two flows on this thread
    // cannot both pass.
    if (context.isNull() || Navigator::of(context) == nullptr || use.bluetoothDevices.isNull()
        || use.bluetoothDevices->screenOpen)
    {
        // Undoes the lock set above, since the page that would have released it on closing is not
        // opened.
        if (lockPortrait)
            use.preferOrientations(false);
        co_return false;
    }

    use.sender().startBluetoothDiscovery();
    use.bluetoothDevices->screenOpen = true;
    PushOptions modal;
    modal.showModal = true;
    // Suspends until the page is closed or replaced; the steps after it undo what was set up
    // before it.
    co_await use.push(context, use.screen(context, use.noDevice()), modal);

    if (lockPortrait)
        use.preferOrientations(false);
    // The model may have gone while the page was open; discovery is stopped either way.
    if (!use.bluetoothDevices.isNull())
        use.bluetoothDevices->screenOpen = false;
    use.sender().stopBluetoothDiscovery();
    co_return true;
}

QWidget* ConnectionScreenPresenter::getScreen(QWidget*, bool noDevice)
{
    if (noDevice)
        return new BluetoothConnectionScreen();
    return new DeviceListScreen();
}

void ConnectionScreenPresenter::open(QWidget* key, bool fromOnboarding)
{
    // The temporary presenter dies at the end of this statement while the flow may still be
    // suspended. That works because showConnectionScreen() uses its members before its first
    // co_await and just the resolved copy afterwards.
    detached(ConnectionScreenPresenter().showConnectionScreen(key, false, fromOnboarding));
}

void ConnectionScreenPresenter::install()
{
    // The button's `home` flag decides the portrait lock.
    FreePlayScreen::startConnectionFlow() = [](QWidget* button, bool home) {
        detached(ConnectionScreenPresenter().startConnectionFlow(button, home));
    };
    // Unlike the button's flow, this one can be awaited: it completes once the page has been left,
    // and the presenter stays in the coroutine's frame until then. The last argument puts the page
    // on the context's own navigator, not the left one.
    HighwayFrameHooks::shared().showConnectionScreen = [](QWidget* context) -> QCoro::Task<> {
        ConnectionScreenPresenter presenter;
        QPointer<QWidget> key(context);
        co_await presenter.showConnectionScreen(std::move(key), false, true);
    };
}
