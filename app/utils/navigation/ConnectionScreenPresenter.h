#pragma once

#include "TambrixNavigator.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class BluetoothDevicesModel;
class OnboardingTarget;
class SensorsTarget;
class TambrixInteropSender;

// Decides which connection page opens when the user asks to connect a device, opens it as a modal page and
// keeps the engine's device discovery on while it shows. One connection page at a time.
class ConnectionScreenPresenter
{
public:
    // Everything outside the presenter; an empty field means the process's own.
    struct Services
    {
        std::function<TambrixInteropSender&()> sender;
        // Opens the page and completes when it has been closed or replaced.
        std::function<QCoro::Task<>(QWidget* context, QWidget* page, PushOptions options)> push;
        // The first connection page for this context (see getScreen).
        std::function<QWidget*(QWidget* context, bool noDevice)> screen;
        // The onboarding's device choice, opened while its connection help is still due.
        std::function<QWidget*()> connectDeviceScreen;
        // Limits the window to portrait (true) or allows every orientation again; windows here do not turn.
        std::function<void(bool portraitOnly)> preferOrientations;
        OnboardingTarget* onboarding = nullptr;
        SensorsTarget* sensors = nullptr;
        BluetoothDevicesModel* bluetoothDevices = nullptr;
    };

    ConnectionScreenPresenter();
    explicit ConnectionScreenPresenter(Services services);

    // From the connection button: the onboarding's device choice while its help is due and nothing is
    // listed, else a connection page. Answers whether a page was shown and left.
    QCoro::Task<bool> startConnectionFlow(QPointer<QWidget> key, bool lockPortrait);
    // Opens a connection page in the tab column (or on the key's own navigator from the onboarding and the
    // run) unless one is open already; answers true once it has been left.
    QCoro::Task<bool> showConnectionScreen(QPointer<QWidget> key, bool lockPortrait, bool fromOnboarding = false);

    // The pairing page when nothing is listed, else the device list; the page closes itself on the
    // context's navigator.
    static QWidget* getScreen(QWidget* context, bool noDevice);

    // Opens a connection page without a portrait lock and without waiting for it (the onboarding's road).
    static void open(QWidget* key, bool fromOnboarding);

    // Puts the presenter behind the connection button and the run's disconnection dialog.
    static void install();

private:
    struct Resolved;
    Resolved resolve() const;

    Services services;
};
