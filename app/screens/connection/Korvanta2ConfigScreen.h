#pragma once

#include "models/enums/connection/ConfigScreenType.h"
#include "utils/LocalizationHelperStateful.h"
#include "utils/images/LottieLoader.h"
#include "utils/painters/LottiePainter.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class HubPillButton;
class OpacityFade;
class QGraphicsOpacityEffect;
class DeviceInfoButton;
class SensorPageCanvas;
class TambrixProgressIndicator;
class Tween;

// The settings hub of a connected second-generation sensor system: the floating picture of sticks and foot
// sensors with their labels and callouts, a tap on its left half opening the haptics page and on its right
// half the foot page, the device-information button, and the bar with the battery page, the gesture sheet and
// help. A choice fades the overlay out, runs the picture to its end, opens the page at once, and brings the
// overlay back 300 ms after the page has closed while the picture swings back.
class Korvanta2ConfigScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    static constexpr int floatingMs = 1700;
    static constexpr int runToEndMs = 425;
    static constexpr int pauseMs = 300;
    static constexpr double tapSplit = 187.5;
    static inline const QString floatingAsset = QStringLiteral("assets/images/hardware/korvanta-floating.zip");

    // Builds the page of a choice from its decoded animations; tests put their own in place.
    using PageBuilder = std::function<QWidget*(ConfigScreenType, std::vector<LottieLoader::Composition>)>;
    static PageBuilder& pageBuilder();
    // The animations each page is handed, in order.
    static QStringList assetsOf(ConfigScreenType type);

    // The sheets open from the given context (the device list's), else from the hub itself.
    explicit Korvanta2ConfigScreen(QWidget* parentContext = nullptr, QWidget* parent = nullptr);
    ~Korvanta2ConfigScreen() override;

    // A choice of page, from the picture or the battery button. Ignored while another is being prepared or open.
    void startNavigateTo(ConfigScreenType type);

    bool isLoading() const { return loading; }
    bool showOverlay() const { return overlayShown; }
    std::optional<ConfigScreenType> pendingScreen() const { return pending; }
    std::optional<ConfigScreenType> openingScreen() const { return opening; }
    const Tween& controller() const { return *floatController; }
    SensorPageCanvas* canvas() const { return pictureCanvas; }
    QWidget* bottomBar() const { return bar; }
    HubPillButton* batteryButton() const { return batteryPill; }
    HubPillButton* gestureButton() const { return gesturePill; }
    DeviceInfoButton* deviceInfoButton() const { return infoButton; }
    double overlayOpacity() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> loadFloatingPicture();
    QCoro::Task<> prepareAndOpen(ConfigScreenType type);
    QCoro::Task<> navigateTo(std::vector<LottieLoader::Composition> animations);
    void onControllerStatus();
    void setShowOverlay(bool shown);
    void updateFades();
    void paintPicture(QPainter& painter);
    void tapped(QPointF canvasPoint);
    void refresh();
    void placeChildren();
    void openDeviceInfo();
    void openGestureControls();

    QPointer<QWidget> sheetContext;
    Tween* floatController = nullptr;
    LottiePainter floating;
    OpacityFade* pictureFade = nullptr;
    OpacityFade* overlayFade = nullptr;
    OpacityFade* barFade = nullptr;
    SensorPageCanvas* pictureCanvas = nullptr;
    TambrixProgressIndicator* spinner = nullptr;
    DeviceInfoButton* infoButton = nullptr;
    QWidget* bar = nullptr;
    QGraphicsOpacityEffect* barOpacity = nullptr;
    HubPillButton* batteryPill = nullptr;
    HubPillButton* gesturePill = nullptr;
    std::optional<ConfigScreenType> pending;
    std::optional<ConfigScreenType> opening;
    bool loading = true;
    bool overlayShown = true;
    QString leftShort, rightShort, stickText, kneeText;
};
