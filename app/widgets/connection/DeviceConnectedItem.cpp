/*
 * Draws one device as a pressable card and keeps its texts in step with the copy of the sensor it
 * holds. The kind of device is settled once in the constructor and steers the rest: a motion
 * sensor gets a battery text and two placement choices, any other device a line about its matched
 * kit. New data enters through setSensor. A tapped choice goes through placementChanged to the
 * sensor in the model's list, and the model's changed signal then tells the listeners.
 */
#include "DeviceConnectedItem.h"

#include "NoteAnimationWidget.h"
#include "SensorPlacementWidget.h"
#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/SensorsModel.h"
#include "models/provider/SharedModels.h"
#include "screens/connection/ConnectionPages.h"
#include "screens/connection/SensorConfigScreen.h"
#include "services/analytics/FreePlayAnalytics.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "utils/Scheduler.h"
#include "utils/styles/DrawnLineHeight.h"
#include "utils/images/AssetPath.h"
#include "utils/navigation/DeviceDetectedPresenter.h"
#include "utils/navigation/TambrixNavigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

constexpr int disclosureWidth = 7;
constexpr int disclosureHeight = 12;
constexpr int padding = 16;

// The small round dot between the row's parts.
class SeparatorDot : public QWidget
{
public:
    explicit SeparatorDot(QWidget* parent) : QWidget(parent) { setFixedSize(12, 12); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::paleGrey);
        painter.drawEllipse(QPointF(6, 6), 2, 2);
    }
};

// The parent must not be null, since its pixel ratio decides which pixmap is asked for. The label
// scales that pixmap to the fixed size, so the picture takes the same room at any ratio.
QLabel* picture(const QString& asset, QSize size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(size);
    label->setScaledContents(true);
    label->setPixmap(AssetPath::pixmap(asset, parent->devicePixelRatioF()));
    return label;
}

} // namespace

DeviceConnectedItem::DeviceConnectedItem(const Sensor& sensor, SensorsModel& model, QWidget* parent)
    : QAbstractButton(parent), current(sensor), sensors(&model), electronicKit(SharedModels::find<ElectronicDrumKitModel>()),
      motionSensor(SensorsModel::isKorvantaDevice(sensor))
{
    setObjectName(QStringLiteral("deviceConnectedItem"));
    setCursor(Qt::PointingHandCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(padding, 12, padding, 12);
    row->setSpacing(8);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    name = ConnectionPages::label(QString(), Theme::TextRole::titleSmall, this);
    name->setObjectName(QStringLiteral("deviceName"));
    // The whole card is the button, so clicks on the text have to fall through to it.
    name->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(name);
    details = new QWidget(this);
    detailRow = new QHBoxLayout(details);
    detailRow->setContentsMargins(0, 0, 0, 0);
    detailRow->setSpacing(4);
    column->addWidget(details);
    row->addLayout(column, 1);
    row->addWidget(picture(QStringLiteral("assets/images/general/disclosure-icon.png"), QSize(disclosureWidth, disclosureHeight), this),
        0, Qt::AlignVCenter);

    indicator = new NoteAnimationWidget(current.id, nullptr, details);
    detailRow->addWidget(indicator);
    detailRow->addWidget(new SeparatorDot(details));
    if (motionSensor)
    {
        detailRow->addWidget(picture(QStringLiteral("assets/images/connection/device-battery.png"), QSize(20, 12), details));
    }
    status = ConnectionPages::label(QString(), Theme::TextRole::bodyLarge, details);
    status->setObjectName(QStringLiteral("deviceStatus"));
    status->setWordWrap(false);
    status->setMinimumHeight(drawnLineHeight(status->font()));
    status->setAttribute(Qt::WA_TransparentForMouseEvents);
    // For a motion sensor the text takes only the room it needs, so that the choices follow it
    // directly; otherwise it may stretch over the free width.
    detailRow->addWidget(status, motionSensor ? 0 : 1);
    if (motionSensor)
    {
        detailRow->addWidget(new SeparatorDot(details));
        // The status text and the dot after it must already be in the row, because rebuildDetails
        // finds its place by counting from the text.
        rebuildDetails();
    }
    detailRow->addStretch(1);
    // Without a kit model the row still works: refreshStatus then treats the device as not
    // configured.
    if (electronicKit)
        connect(electronicKit, &ElectronicDrumKitTarget::changed, this, &DeviceConnectedItem::refreshStatus);
    connect(this, &QAbstractButton::clicked, this, &DeviceConnectedItem::opened);
    LocalizationRefresh::install(this, [this] { refreshStatus(); });
    refreshStatus();
}

// Expects the same device again: motionSensor and the id given to the note animation are set in
// the constructor and are not updated here.
void DeviceConnectedItem::setSensor(const Sensor& sensor)
{
    current = sensor;
    if (motionSensor)
        rebuildDetails();
    refreshStatus();
}

void DeviceConnectedItem::rebuildDetails()
{
    // The two placement choices are rebuilt so each shows whether it is the sensor's placement now. The old
    // ones go later: a tap on one of them is what brought us here.
    for (SensorPlacementWidget* old : { stick, foot })
        if (old != nullptr)
        {
            old->hide();
            old->deleteLater();
        }
    const auto choose = [this](SensorPlacement placement) { placementChanged(placement); };
    stick = new SensorPlacementWidget(choose, current, SensorPlacement::stick, details);
    foot = new SensorPlacementWidget(choose, current, SensorPlacement::foot, details);
    // The row holds the animation at 0, a dot at 1, the battery picture at 2, the text at 3 and a
    // dot at 4, so the choices land at 5 and 6. Old ones still awaiting deletion move to 7 and 8
    // and, being hidden, take no room.
    const int after = detailRow->indexOf(status) + 2; // after the battery text and its dot
    detailRow->insertWidget(after, stick);
    detailRow->insertWidget(after + 1, foot);
}

void DeviceConnectedItem::refreshStatus()
{
    name->setText(current.displayName);
    if (motionSensor)
    {
        status->setText(current.getBatteryString(this));
        return;
    }
    // The name needs no translation and is already set by now; the status line has to wait until
    // the texts are available.
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    const bool matched = electronicKit && electronicKit->matchedKit().has_value();
    const QString line = matched ? texts.configuredAsTitle(electronicKit->matchedKit()->name(texts)) : texts.notConfiguredTitle();
    status->setText(status->fontMetrics().elidedText(line, Qt::ElideRight, std::max(40, width() - 120)));
    status->setToolTip(line);
}

// Null for a device that is not a motion sensor, as its choices are never built. Any placement
// other than stick yields the foot choice.
SensorPlacementWidget* DeviceConnectedItem::placementButton(SensorPlacement placement) const
{
    return placement == SensorPlacement::stick ? stick : foot;
}

// Accepts one change per placementGuardMs and drops the others rather than queueing them: after a
// tap at 0 ms, one at 1500 ms is ignored and one after the 2000 ms delay has ended counts. The
// guard closes before any other work, so a call made in response to this change is dropped too.
void DeviceConnectedItem::placementChanged(SensorPlacement placement)
{
    if (!placementAllowed || !sensors)
        return;
    placementAllowed = false;
    const DeviceServices& services = sensors->services();
    FreePlayAnalytics::sensorPlacementChanged();
    // The listed sensor keeps the placement; the engine hears of it and gets the kit 500 ms later.
    if (Sensor* listed = sensors->getSensor(current.id))
        listed->updateSensorPlacement(placement, services);
    else
        current.updateSensorPlacement(placement, services);
    current.placement = placement;
    // The row may be deleted before the delay ends, so the callback checks a guarded pointer
    // before it reopens the guard.
    QPointer<DeviceConnectedItem> self(this);
    services.schedulerToUse().schedule(std::chrono::milliseconds(placementGuardMs), nullptr, [self] {
        if (self)
            self->placementAllowed = true;
    });
    // Comes after the sensor and the row's copy have been updated, so listeners read the new
    // placement. The choices are not redrawn here; that happens when setSensor is called.
    emit sensors->changed();
    // The selection tick: this desktop has no haptics.
}

// Runs for a press on the card itself; the placement choices report to placementChanged instead.
void DeviceConnectedItem::opened()
{
    if (motionSensor)
    {
        PushOptions options;
        TambrixNavigator::push(this, new SensorConfigScreen(current.id), options);
        return;
    }
    static_cast<void>(DeviceDetectedPresenter::presentScreen(this));
}

// Only the height follows the content; the width is a fixed preference that a surrounding layout
// may override.
QSize DeviceConnectedItem::sizeHint() const { return { 343, layout()->sizeHint().height() }; }

void DeviceConnectedItem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isDown() ? Theme::surface : QColor(Qt::white));
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
}
