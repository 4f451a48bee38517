#include "EngineBridge.h"

#include "StandardEngineParts.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <juce_events/juce_events.h>

EngineBridge& EngineBridge::instance()
{
    // Never destroyed: the engine lives until the process ends.
    static auto* bridge = new EngineBridge();
    return *bridge;
}

intptr_t EngineBridge::initializeApi(const void* apiData)
{
    return target.initialise(static_cast<const TambrixNativeApi*>(apiData)) ? 0 : -1;
}

void EngineBridge::setPartsFactory(PartsFactory factory) { partsFactory = std::move(factory); }

void EngineBridge::setMessagePort(int64_t port)
{
    target.setPort(port);
    auto* application = QCoreApplication::instance();
    if (application == nullptr)
    {
        qWarning("SetEngineMessagePort: no main loop to build the engine on");
        return;
    }
    // The application sets the port once; a second call must not build a second engine.
    if (buildScheduled.exchange(true))
        return;
    QMetaObject::invokeMethod(application, [this] { buildEngine(); }, Qt::QueuedConnection);
}

void EngineBridge::buildEngine()
{
    // Makes sure the main thread is the engine's message thread.
    juce::MessageManager::getInstance();

    parts = partsFactory ? partsFactory() : std::make_unique<StandardEngineParts>();
    auto* handler = new UserActionHandler(*parts, target);
    handler->setPadTriggerGate(&padTriggers);
    userActionHandler.store(handler, std::memory_order_release);
    setUp.store(true, std::memory_order_release);
    // The exports are open before the application hears that the engine is ready.
    handler->messageSender().setupComplete();
}

bool EngineBridge::post(std::function<void(UserActionHandler&)> work)
{
    if (!isSetUp())
        return false;
    auto* handler = userActionHandler.load(std::memory_order_acquire);
    waitingPosts.fetch_add(1, std::memory_order_acq_rel);
    const bool posted = juce::MessageManager::callAsync([this, handler, work = std::move(work)] {
        work(*handler);
        waitingPosts.fetch_sub(1, std::memory_order_acq_rel);
    });
    if (!posted)
        waitingPosts.fetch_sub(1, std::memory_order_acq_rel);
    return posted;
}

bool EngineBridge::runOnMessageThread(const std::function<void(UserActionHandler&)>& work)
{
    if (!isSetUp())
        return false;
    if (!juce::MessageManager::existsAndIsCurrentThread() || waitingPosts.load(std::memory_order_acquire) > 0)
        return post(work);
    work(*userActionHandler.load(std::memory_order_acquire));
    return true;
}
