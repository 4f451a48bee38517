/*
 * Shows the pairing instructions in a scrolling frame and, when a Bluetooth device model is
 * registered, asks the engine for its sensors again on each change of that model. The texts are
 * set apart from the layout, in refreshTexts().
 */
#include "BluetoothConnectionScreen.h"

#include "ConnectionPages.h"
#include "models/provider/BluetoothDevicesModel.h"
#include "models/provider/SharedModels.h"
#include "services/TambrixInteropSender.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "widgets/connection/MacConnectionWidget.h"

#include <QScrollArea>

BluetoothConnectionScreen::BluetoothConnectionScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("bluetoothConnectionScreen"));
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    pairing = new MacConnectionWidget(this);
    scroll->setWidget(pairing);
    // setWidget() has just switched the fill on, so this cannot move above it.
    pairing->setAutoFillBackground(false);

    frame = ConnectionPages::closableFrame(this, scroll);

    // Other platforms' engines report Bluetooth devices here; each report asks for the device list again.
    if (auto* bluetooth = SharedModels::find<BluetoothDevicesModel>())
        connect(bluetooth, &BluetoothDevicesModel::changed, this, [] {
            // The connection has this page as its context, so the requests stop when the page is
            // destroyed.
            TambrixInteropSender& sender = ConnectionPages::engine();
            sender.performHandshake();
            sender.requestSensors();
        });
    // Installed last because refreshTexts() writes to the frame, which has to exist by then.
    LocalizationRefresh::install(this, [this] { refreshTexts(); });
}

void BluetoothConnectionScreen::refreshTexts()
{
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    frame->setTitle(texts.allDevicesTitle());
    frame->setTrailingText(texts.helpButtonTitle());
}
