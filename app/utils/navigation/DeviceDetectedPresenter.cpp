/*
 * Pushes the factory's page as a modal and holds one file-wide flag until the push's task
 * completes, so overlapping calls return early.
 */
#include "DeviceDetectedPresenter.h"

#include "ElectronicKitConnectedScreenFactory.h"
#include "Navigator.h"
#include "NavigatorKeys.h"
#include "TambrixNavigator.h"

namespace {

bool presenting = false;

} // namespace

bool DeviceDetectedPresenter::isPresenting() { return presenting; }

QCoro::Task<> DeviceDetectedPresenter::presentScreen(QWidget* context)
{
    if (presenting)
        co_return;
    QWidget* root = NavigatorKeys::applicationKey();
    QWidget* target = root != nullptr ? root : context;
    if (target == nullptr)
        co_return;
    // Set before the wait, so a call arriving while the page is up already sees it.
    presenting = true;
    PushOptions options;
    options.showModal = true;
    co_await TambrixNavigator::push(target, ElectronicKitConnectedScreenFactory::create(), options);
    presenting = false;
}
