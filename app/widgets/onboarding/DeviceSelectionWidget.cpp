/*
 * Puts two choice cards side by side in a fixed-size row and hands each its callback. The cards
 * have no text until setLabels() is called.
 */
#include "DeviceSelectionWidget.h"

#include "DeviceSelectionItem.h"

#include <QHBoxLayout>

// The callback for no device comes first here, while the row and setLabels() start with the
// electronic kit; swapping two arguments would still compile.
DeviceSelectionWidget::DeviceSelectionWidget(std::function<void()> onNoDevice, std::function<void()> onElectronicKit,
                                             QWidget* parent)
    : QWidget(parent)
{
    setObjectName("deviceSelection");
    constexpr int outer = 28;
    constexpr int between = 14;
    // (400 - 2 * 28 - 14) / 2 = 165, used as the row's height too, so that both cards come out
    // square.
    constexpr int card = (rowWidth - 2 * outer - between) / 2;
    setFixedSize(rowWidth, card);
    electronicKit = new DeviceSelectionItem(std::move(onElectronicKit), "assets/images/onboarding/electronic-drum-onboarding.png", this);
    electronicKit->setObjectName("electronicKitCard");
    noDevice = new DeviceSelectionItem(std::move(onNoDevice), "assets/images/onboarding/no-device-onboarding.png", this);
    noDevice->setObjectName("noDeviceCard");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(outer, 0, outer, 0);
    row->setSpacing(between);
    row->addWidget(electronicKit);
    row->addWidget(noDevice);
}

void DeviceSelectionWidget::setLabels(const QString& electronicKitLabel, const QString& noDeviceLabel)
{
    electronicKit->setLabel(electronicKitLabel);
    noDevice->setLabel(noDeviceLabel);
}
