#pragma once

#include "models/provider/DeviceServices.h"
#include "utils/painters/LottiePainter.h"
#include "widgets/hardware/Korvanta2SettingsPage.h"

#include <optional>

class FirmwareModel;
class OpacityFade;
struct Korvanta2Device;

// The battery page of the second-generation sensor system: the battery animation, then an "L"/"R" label for
// each stick and foot sensor with its battery and percentage once the animation has run. It asks the engine
// for fresh device information every second while open. Done or a back request runs the animation back, and
// the page closes when it reaches its start.
class Korvanta2BatteryScreen : public Korvanta2SettingsPage
{
    Q_OBJECT
public:
    static constexpr int animationMs = 1700;
    static constexpr int requestEveryMs = 1000;
    static inline const QString asset = QStringLiteral("assets/images/hardware/korvanta-battery.zip");

    struct Place
    {
        QString label;
        QPointF labelAt;
        QPointF batteryAt;
        std::optional<Korvanta2Device> (*device)(const FirmwareModel&);
    };
    static const std::vector<Place>& places();

    // Without a composition the page loads the animation itself; without services, the process's engine.
    explicit Korvanta2BatteryScreen(LottieLoader::Composition composition, DeviceServices services = {}, QWidget* parent = nullptr);
    ~Korvanta2BatteryScreen() override;

    bool canClose() const { return readyToClose(); }
    bool labelsVisible() const;
    const Tween& controller() const { return *animation; }
    // The batteries shown now, in the order of places() (none where a device has not reported).
    std::vector<std::optional<Korvanta2Device>> shownDevices() const;

protected:
    void startClosing() override;
    void refreshTexts(const AppLocalizations& texts) override;
    void paintCanvas(QPainter& painter) override;

private:
    void tick();
    void onStatus();
    void updateVisibility();
    void pressed(QPointF canvasPoint);

    DeviceServices services;
    Tween* animation = nullptr;
    LottiePainter picture;
    OpacityFade* fade = nullptr;
};
