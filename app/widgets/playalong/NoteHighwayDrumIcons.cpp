/*
 * Lays out eight equal slots, each with a lane icon and a replaceable place to its right. The
 * constructor builds the icons once and then calls refresh, which fills each place with a meter or
 * with plain space, depending on whether an input is connected. Later refresh calls replace only
 * the places whose state no longer fits.
 */
#include "NoteHighwayDrumIcons.h"

#include "DynamicConsistencyMeterWidget.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/SharedModels.h"
#include "utils/images/AssetPath.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QVBoxLayout>

namespace {

Q_LOGGING_CATEGORY(highwayIcons, "tambrix.highway")

constexpr int iconSize = 32;
constexpr int space = 6;
constexpr int meterGap = 4;

} // namespace

QWidget* NoteHighwayDrumIcons::buildMeter(int lane) const
{
    DynamicConsistencyMeterWidget::Options meterOptions;
    // The lane number is used directly as the item type, so the lanes must keep the order of that
    // enumeration.
    meterOptions.drumType = DrumKitItemType(lane);
    meterOptions.axis = Qt::Vertical;
    DynamicConsistencyMeterWidget::Models models;
    models.run = options.run;
    models.playback = options.playback;
    models.notes = SharedModels::find<NotesTarget>();
    return new DynamicConsistencyMeterWidget(meterOptions, models);
}

// The lane must lie in 0 to 7, as it indexes the table directly; lane 2 gives
// "assets/images/highway/gradient-snare.png".
QString NoteHighwayDrumIcons::iconAsset(int lane)
{
    // In the order of the kit's first eight item types.
    static const char* const names[laneCount] = { "crash", "hi-hat-closed", "snare", "kick", "high-tom", "low-tom",
        "floor-tom", "ride" };
    return QStringLiteral("assets/images/highway/gradient-") + QLatin1String(names[lane]) + QStringLiteral(".png");
}

NoteHighwayDrumIcons::NoteHighwayDrumIcons(Options options, QWidget* parent) : QWidget(parent), options(std::move(options))
{
    setObjectName(QStringLiteral("highwayDrumIcons"));
    setFixedSize(rowWidth, spaceAbove + rowHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, spaceAbove, 0, 0);
    row->setSpacing(0);
    for (int lane = 0; lane < laneCount; ++lane)
    {
        auto* slot = new QWidget(this);
        slot->setFixedHeight(rowHeight);
        auto* slotRow = new QHBoxLayout(slot);
        slotRow->setContentsMargins(0, 0, 0, 0);
        slotRow->setSpacing(0);
        slotRow->addStretch();
        slotRow->addSpacing(space);
        auto* icon = new QLabel(slot);
        icon->setFixedSize(iconSize, iconSize);
        const QPixmap picture = AssetPath::pixmap(iconAsset(lane), devicePixelRatioF());
        // A missing picture costs only a warning: the empty label keeps its 32 by 32 size, so the
        // lanes stay aligned. A found one is scaled in device pixels, to fit 64 by 64 at a ratio
        // of 2.
        if (picture.isNull())
            qCWarning(highwayIcons) << "missing lane icon" << iconAsset(lane);
        else
            icon->setPixmap(picture.scaled(QSize(iconSize, iconSize) * picture.devicePixelRatio(), Qt::KeepAspectRatio,
                Qt::SmoothTransformation));
        slotRow->addWidget(icon, 0, Qt::AlignVCenter);
        slotRow->addStretch();
        icons[static_cast<size_t>(lane)] = icon;
        slotRows[static_cast<size_t>(lane)] = slotRow;
        row->addWidget(slot, 1);
    }
    refresh();
}

void NoteHighwayDrumIcons::refresh()
{
    const bool connected = options.inputConnected && options.inputConnected();
    for (int lane = 0; lane < laneCount; ++lane)
    {
        const auto index = static_cast<size_t>(lane);
        QHBoxLayout* slotRow = slotRows[index];
        const bool hasMeter = meters[index] != nullptr;
        // On the first call no place exists yet, so every lane is built; afterwards a lane is left
        // alone while its meter's presence matches the connection.
        if (meterPlaces[index] != nullptr && hasMeter == connected)
            continue;
        // The meter is a child of its place and is destroyed with it, so the pointer to it is
        // cleared as well.
        delete meterPlaces[index];
        meters[index] = nullptr;
        auto* place = new QWidget;
        auto* placeRow = new QHBoxLayout(place);
        placeRow->setContentsMargins(0, 0, 0, 0);
        placeRow->setSpacing(0);
        QWidget* meter = connected ? buildMeter(lane) : nullptr;
        if (meter != nullptr)
        {
            placeRow->addSpacing(meterGap);
            placeRow->addWidget(meter);
        }
        else
        {
            // The same space as before the icon, which keeps the icon centred in its slot while
            // there is no meter.
            placeRow->addSpacing(space);
        }
        meters[index] = meter;
        meterPlaces[index] = place;
        // Index 3 follows the stretch, the spacing and the icon, and comes before the closing
        // stretch. Deleting the old place took its item out of the layout, so the index holds on
        // every rebuild.
        slotRow->insertWidget(3, place);
    }
}
