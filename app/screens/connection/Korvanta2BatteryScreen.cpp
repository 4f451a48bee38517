/*
 * Plays the battery animation and, once it has completed, fades in the side labels and batteries
 * painted on the canvas. The tween's status drives the page: completed shows the labels, any other
 * status hides them, and dismissed while closing finishes the close. A repeating tick asks the
 * engine for device information, and changes in the shared firmware model repaint the canvas.
 * Painting and press handling both go through places() and shownDevices(), matched by index.
 */
#include "Korvanta2BatteryScreen.h"

#include "LocalizationScope.h"
#include "models/provider/FirmwareModel.h"
#include "models/provider/SharedModels.h"
#include "services/TambrixInteropSender.h"
#include "utils/Scheduler.h"
#include "utils/painters/LocationIndicatorPainter.h"
#include "widgets/animation/OpacityFade.h"
#include "widgets/animation/Tween.h"
#include "widgets/hardware/BatteryImage.h"
#include "widgets/hardware/SensorPageCanvas.h"

#include <QLabel>
#include <QPainter>

namespace {
const FirmwareModel* firmware() { return SharedModels::find<FirmwareModel>(); }
} // namespace

// Each row joins a label and a battery position with the function that reads its device from the
// firmware model. The functions capture nothing, which lets them be stored as plain function
// pointers. Positions are canvas coordinates.
const std::vector<Korvanta2BatteryScreen::Place>& Korvanta2BatteryScreen::places()
{
    // The labels are these letters in every language: they name the sides printed on the sensors.
    static const std::vector<Place> table {
        { QStringLiteral("L"), { 106, 432 }, { 131, 452 }, [](const FirmwareModel& m) { return m.stickA(); } },
        { QStringLiteral("R"), { 180, 432 }, { 206, 452 }, [](const FirmwareModel& m) { return m.stickB(); } },
        { QStringLiteral("L"), { 300, 430 }, { 322, 452 }, [](const FirmwareModel& m) { return m.leftPedal(); } },
        { QStringLiteral("R"), { 300, 308 }, { 322, 330 }, [](const FirmwareModel& m) { return m.rightPedal(); } },
    };
    return table;
}

Korvanta2BatteryScreen::Korvanta2BatteryScreen(LottieLoader::Composition composition, DeviceServices deviceServices, QWidget* parent)
    : Korvanta2SettingsPage({ .heroTag = QStringLiteral("battery settings"), .controlsShownAtStart = true, .pictureAboveControls = true }, parent), services(std::move(deviceServices))
{
    setObjectName(QStringLiteral("korvanta2BatteryScreen"));
    animation = new Tween(animationMs, this);
    fade = new OpacityFade(300, false, this);
    repaintOn(animation);
    connect(fade, &OpacityFade::changed, canvas(), qOverload<>(&QWidget::update));
    connect(animation, &Tween::statusChanged, this, &Korvanta2BatteryScreen::onStatus);
    connect(canvas(), &SensorPageCanvas::pressed, this, &Korvanta2BatteryScreen::pressed);
    if (FirmwareModel* model = SharedModels::find<FirmwareModel>())
        connect(model, &FirmwareModel::changed, canvas(), qOverload<>(&QWidget::update));
    useAnimation(picture, std::move(composition), asset);
    animation->forward();
    // The first request goes out one second after construction, not at once.
    services.schedulerToUse().schedule(std::chrono::milliseconds(requestEveryMs), this, [this] { tick(); });
}

Korvanta2BatteryScreen::~Korvanta2BatteryScreen() = default;

// Each tick schedules the next one, so returning early is what ends the chain.
void Korvanta2BatteryScreen::tick()
{
    // Ends at the first tick after the page has left its navigator.
    if (!isShown())
        return;
    services.engine().updateDeviceInformation();
    services.schedulerToUse().schedule(std::chrono::milliseconds(requestEveryMs), this, [this] { tick(); });
}

void Korvanta2BatteryScreen::onStatus()
{
    updateVisibility();
    // Both conditions matter: the tween also changes status while opening, and while closing it
    // passes through reverse before it gets back to its start.
    if (isClosing() && animation->status() == Tween::Status::dismissed)
        closingFinished();
}

void Korvanta2BatteryScreen::updateVisibility() { fade->setVisible(labelsVisible()); }


// Holds just while the tween rests at its end, so the labels begin to fade out as soon as closing
// reverses it.
bool Korvanta2BatteryScreen::labelsVisible() const { return animation->status() == Tween::Status::completed; }

void Korvanta2BatteryScreen::startClosing() { animation->reverse(); }

// Gives one entry per place even without a firmware model, when all are empty; callers rely on
// that to index it alongside places().
std::vector<std::optional<Korvanta2Device>> Korvanta2BatteryScreen::shownDevices() const
{
    std::vector<std::optional<Korvanta2Device>> devices;
    const FirmwareModel* model = firmware();
    for (const Place& place : places())
        devices.push_back(model != nullptr ? place.device(*model) : std::nullopt);
    return devices;
}

void Korvanta2BatteryScreen::refreshTexts(const AppLocalizations& texts) { heading()->setText(texts.batteryLevelTitle()); }

void Korvanta2BatteryScreen::paintCanvas(QPainter& painter)
{
    // The animation is painted first, so labels and batteries lie on top of it.
    paintAnimation(painter, picture, animation->value());
    const double opacity = fade->opacity();
    if (opacity <= 0)
        return;
    const LocalizationScope* scope = LocalizationScope::of(this);
    const QLocale locale = scope != nullptr ? scope->locale() : QLocale();
    const std::vector<std::optional<Korvanta2Device>> devices = shownDevices();
    for (size_t index = 0; index < places().size(); ++index)
    {
        const Place& place = places()[index];
        // The letter is painted before the device is checked, so a sensor that has not reported
        // still shows its side, without a battery.
        LocationIndicatorPainter::paint(painter, place.labelAt, place.label, opacity);
        if (!devices[index])
            continue;
        // The device reports whole percent and the battery painter takes a fraction: 45 becomes
        // 0.45.
        const double level = double(devices[index]->battery) / 100;
        BatteryImage::paintAt(painter, place.batteryAt, level, devices[index]->charging, true,
            BatteryImage::percentText(level, locale), opacity);
    }
}

// Presses are ignored until the labels are fully due, though the canvas receives them throughout
// the animation.
void Korvanta2BatteryScreen::pressed(QPointF canvasPoint)
{
    // An empty battery that is not charging explains itself; the others do nothing.
    if (!labelsVisible())
        return;
    const std::vector<std::optional<Korvanta2Device>> devices = shownDevices();
    for (size_t index = 0; index < places().size(); ++index)
    {
        if (!devices[index] || !BatteryImage::isPressable(double(devices[index]->battery) / 100, devices[index]->charging))
            continue;
        // The hit area starts at the same point the battery is painted from, so for the first
        // place its top left corner is (131, 452). Moving an entry in places() moves the picture
        // and its press area together.
        if (QRectF(places()[index].batteryAt, BatteryImage::contentSize(true)).contains(canvasPoint))
        {
            BatteryImage::explain(this);
            return;
        }
    }
}
