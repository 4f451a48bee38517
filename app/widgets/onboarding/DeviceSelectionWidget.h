#pragma once

#include <QWidget>

#include <functional>

class DeviceSelectionItem;

// The device choice's two cards in a row 400 points wide: the electronic kit, then no device.
class DeviceSelectionWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowWidth = 400;

    DeviceSelectionWidget(std::function<void()> onNoDevice, std::function<void()> onElectronicKit,
                          QWidget* parent = nullptr);

    void setLabels(const QString& electronicKit, const QString& noDevice);
    DeviceSelectionItem* electronicKitCard() const { return electronicKit; }
    DeviceSelectionItem* noDeviceCard() const { return noDevice; }

private:
    DeviceSelectionItem* electronicKit;
    DeviceSelectionItem* noDevice;
};
