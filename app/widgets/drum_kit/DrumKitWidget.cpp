#include "DrumKitWidget.h"

#include "utils/navigation/ScaleHero.h"

#include "DrumKitItemWidgetState.h"
#include "FingerDrumPadDesktop.h"
#include "KitNotePlayer.h"
#include "models/classes/ColoredDrumKitItemContent.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/HoverModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PositionTarget.h"
#include "models/provider/SensorsModel.h"
#include "models/provider/SharedModels.h"
#include "utils/images/AssetPath.h"
#include "widgets/playalong/StickAnimationWidget.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QColor washColour(0xFFEFEFEF);

// The lane colour of a kit item's type, and the word that matches coloured drums to it.
struct LaneColour
{
    DrumKitItemType type;
    QRgb colour;
    const char* word;
};

constexpr LaneColour laneColours[] {
    { DrumKitItemType::crash1, 0xFF7F7FDD, "crash" },
    { DrumKitItemType::hiHat, 0xFF7B00CC, "hi-hat-closed" },
    { DrumKitItemType::snare, 0xFF007FD5, "snare" },
    { DrumKitItemType::kick, 0xFF00D900, "kick" },
    { DrumKitItemType::hiTom, 0xFFFFCE00, "high-tom" },
    { DrumKitItemType::lowTom, 0xFFFF9900, "low-tom" },
    { DrumKitItemType::lowFloorTom, 0xFFDE83DE, "floor-tom" },
    { DrumKitItemType::ride, 0xFF00D99F, "ride" },
};

const LaneColour* laneOf(const DrumKitItem& item)
{
    const auto type = item.itemType();
    if (!type)
        return nullptr;
    for (const LaneColour& lane : laneColours)
        if (lane.type == *type)
            return &lane;
    return nullptr;
}

QString largeVariant(const QString& imageFile)
{
    QString path = imageFile;
    path.replace(QLatin1String("image.png"), QLatin1String("3.0x/image.png"));
    return path;
}

} // namespace

DrumKitWidget::DrumKitWidget(Inputs inputs, QWidget* parent) : QWidget(parent), current(std::move(inputs))
{
    setObjectName("drumKit");
    setAttribute(Qt::WA_TranslucentBackground);
    kit = SharedModels::find<DrumKitModel>();
    notes = SharedModels::find<NotesTarget>();
    hovers = SharedModels::find<HoverModel>();
    sensors = SharedModels::find<SensorsModel>();
    if (kit)
        connect(kit, &DrumKitTarget::changed, this, &DrumKitWidget::kitChanged);
    if (notes)
        connect(notes, &NotesTarget::changed, this, &DrumKitWidget::notesChanged);
    if (hovers)
        connect(hovers, &HoverTarget::changed, this, &DrumKitWidget::hoversChanged);
    if (auto* position = SharedModels::find<PositionTarget>())
        connect(position, &PositionTarget::changed, this, &DrumKitWidget::hoversChanged);
    // A holder without a layout shows the view at its scaled size, the pads included.
    resize(sizeHint());
    rebuild();
}

DrumKitWidget::~DrumKitWidget() = default;

void DrumKitWidget::fitSize()
{
    // The kit's picture has the size of its scaled area; the finger pads take whatever box their page gives
    // them and size themselves to it, so a page that holds the view in a layout gets a grid of its own width.
    if (pads != nullptr)
    {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    else
        setFixedSize(sizeHint());
}

QSize DrumKitWidget::sizeHint() const
{
    return QSize(qRound(baseWidth * current.scale), qRound(baseHeight * current.scale));
}

void DrumKitWidget::setInputs(Inputs inputs)
{
    const bool sizeChanged = !qFuzzyCompare(inputs.scale, current.scale);
    current = std::move(inputs);
    tinted.clear();
    resting.clear();
    if (sizeChanged)
    {
        // A holder without a layout keeps the view at its scaled size; a layout places it anew.
        resize(sizeHint());
        updateGeometry();
    }
    rebuild();
}

bool DrumKitWidget::isLarge() const { return current.scale >= 1 || !current.emphasisedItems.empty(); }

bool DrumKitWidget::leftHanded() const { return kit && kit->leftHanded(); }

QPointF DrumKitWidget::itemOrigin(const DrumKitItem& item, bool isLeftHanded)
{
    const qreal x = isLeftHanded ? 1 - item.screenX : item.screenX;
    return QPointF(x * 375 + 38, item.screenY * 250 + 19.5);
}

QString DrumKitWidget::heroTag(const DrumKitItem& item) const
{
    return current.tagPrefix.value_or(QString()) + QLatin1Char(' ') + item.name
        + (current.scale >= 1 ? QLatin1String("true") : QLatin1String("false"));
}

std::vector<HeroElement> DrumKitWidget::heroElements() const
{
    std::vector<HeroElement> elements;
    if (pads != nullptr)
        return elements;
    const QPointer<DrumKitWidget> self(const_cast<DrumKitWidget*>(this));
    for (const auto& state : states)
    {
        if (state->picture().isNull())
            continue;
        const QString tag = heroTag(state->item());
        const QSizeF size = state->picture().deviceIndependentSize();
        const QRectF place = itemTransform(*state, 1.0).mapRect(QRectF(QPointF(0, 0), size));
        // The item at the kit's base size, mirrored like the kit.
        QPixmap source = state->picture();
        const bool mirrored = leftHanded();
        auto picture = [source, size, mirrored] {
            const qreal ratio = source.devicePixelRatio();
            QPixmap base((size * ratio).toSize());
            base.setDevicePixelRatio(ratio);
            base.fill(Qt::transparent);
            QPainter painter(&base);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            if (mirrored)
            {
                painter.translate(size.width(), 0);
                painter.scale(-1, 1);
            }
            painter.drawPixmap(QRectF(QPointF(0, 0), size), source, QRectF());
            return base;
        };
        auto setHidden = [self, tag](bool hidden) {
            if (!self)
                return;
            if (hidden)
                self->flying.insert(tag);
            else
                self->flying.remove(tag);
            self->update();
        };
        elements.push_back(ScaleHero::element(tag, current.scale, self, place, std::move(picture), std::move(setHidden)));
    }
    return elements;
}

DrumKitWidget::KitLook DrumKitWidget::kitLook() const
{
    if (!kit)
        return {};
    const DrumKit* selected = kit->selectedDrumKit();
    return { kit->fingerDrummingEnabled(), selected != nullptr ? selected->id : std::nullopt, kit->leftHanded(), kit->items() };
}

void DrumKitWidget::kitChanged()
{
    if (builtLook && *builtLook == kitLook())
        return;
    rebuild();
}

void DrumKitWidget::rebuild()
{
    const bool fingerDrumming = kit && kit->fingerDrummingEnabled();
    if (fingerDrumming && pads == nullptr)
    {
        pads = new FingerDrumPadDesktop(this);
        pads->show();
    }
    else if (!fingerDrumming && pads != nullptr)
    {
        delete pads;
        pads = nullptr;
    }
    fitSize();
    // The stick animations lie above every item, one per coloured type. Each keeps its place in the list from
    // one build to the next and is only told its new item, so a running foot cycle is not cut short.
    std::vector<ColoredDrumKitItemType> stickItems;
    if (current.stickAnimations && current.coloredItemTypes && !fingerDrumming)
        stickItems = *current.coloredItemTypes;
    while (sticks.size() > stickItems.size())
    {
        delete sticks.back();
        sticks.pop_back();
    }
    for (std::size_t place = 0; place < stickItems.size(); ++place)
    {
        if (place < sticks.size())
        {
            sticks[place]->setItem(stickItems[place]);
            continue;
        }
        auto* stick = new StickAnimationWidget(stickItems[place], this);
        stick->setAttribute(Qt::WA_TransparentForMouseEvents);
        stick->show();
        sticks.push_back(stick);
    }
    placeChildren();

    states.clear();
    tinted.clear();
    resting.clear();
    if (!kit || kit->selectedDrumKit() == nullptr || fingerDrumming)
    {
        builtLook = kitLook();
        update();
        return;
    }
    // The model's own list is put in stacking order, in place; every later reader sees that order.
    kit->sortItemsByZIndex();
    builtLook = kitLook();
    for (const DrumKitItem& item : kit->items())
    {
        auto state = std::make_unique<DrumKitItemWidgetState>(item, kit->getPadId(item), this);
        // An item's animation repaints only where the item can reach at its largest.
        connect(state.get(), &DrumKitItemWidgetState::changed, this, [this, item = state.get()] {
            update(itemTransform(*item, 1.0 + DrumKitItemWidgetState::enlargement)
                       .mapRect(QRectF(QPointF(0, 0), itemSize(*item)))
                       .toAlignedRect()
                       .adjusted(-1, -1, 1, 1));
        });
        if (!DrumKitItemWidgetState::isHidden(item))
        {
            const QString file = isLarge() ? largeVariant(item.imageFile) : item.imageFile;
            QPixmap picture(AssetPath::resource(QStringLiteral("assets/") + file));
            if (isLarge())
                picture.setDevicePixelRatio(3.0);
            state->setPicture(picture);
        }
        // The hit masks are the 1× pixels, decoded here once per image and never during a tap.
        if (DrumKitItemWidgetState::canBeHit(item))
        {
            auto found = decoded.find(item.imageFile);
            if (found == decoded.end())
            {
                QImage pixels(AssetPath::resource(QStringLiteral("assets/") + item.imageFile));
                if (pixels.isNull())
                    qWarning().noquote() << "drum kit: cannot decode" << item.imageFile;
                found = decoded.emplace(item.imageFile,
                    pixels.isNull() ? std::nullopt
                                    : std::optional<QImage>(pixels.convertToFormat(QImage::Format_ARGB32))).first;
            }
            state->setHitMask(found->second);
        }
        if (hovers)
        {
            QMap<QString, int> committed;
            for (const auto& [key, pad] : hovers->committed())
                committed.insert(key, pad);
            state->rememberHovers(committed);
        }
        states.push_back(std::move(state));
    }
    update();
}

void DrumKitWidget::placeChildren()
{
    if (pads != nullptr)
        pads->setGeometry(rect());
    for (StickAnimationWidget* stick : sticks)
        stick->setGeometry(QRect(qRound(-stripOffset()), 0, width(), height()));
}

void DrumKitWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A kit wider than the free-play pane is centred and cut equally on both sides. Fixed once, when the view
    // first appears: only then does the window have the width it is shown at.
    if (!offset)
    {
        const qreal d = window()->width() - 376 - baseWidth * current.scale;
        offset = d < 0 ? -d / 2 : 0;
        placeChildren();
        update();
    }
}

void DrumKitWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void DrumKitWidget::hoversChanged()
{
    if (!hovers || shownHovers == hovers->committed())
        return;
    shownHovers = hovers->committed();
    QMap<QString, int> committed;
    for (const auto& [key, pad] : hovers->committed())
        committed.insert(key, pad);
    for (const auto& state : states)
        state->rememberHovers(committed);
    update();
}

void DrumKitWidget::notesChanged()
{
    const std::optional<Note> latest = notes ? notes->latestNote() : std::nullopt;
    // Every hit is shown, also one like the last; with no hit before or now nothing is lit or fading.
    if (!latest && !showsLatestHit)
        return;
    showsLatestHit = latest.has_value();
    const bool electronicKit = sensors && sensors->electronicDrumKitConnected();
    for (const auto& state : states)
        state->notesChanged(latest, electronicKit);
}

bool DrumKitWidget::isColoured(const DrumKitItem& item) const
{
    if (!current.coloredItemTypes)
        return false;
    const LaneColour* lane = laneOf(item);
    const QString itemWord = lane != nullptr ? QString::fromLatin1(lane->word) : QStringLiteral("null");
    for (const ColoredDrumKitItemType type : *current.coloredItemTypes)
        if (ColoredDrumKitItemContent::word(type).contains(itemWord))
            return true;
    return false;
}

QImage DrumKitWidget::colouredOverlay(const DrumKitItemWidgetState& state) const
{
    auto found = tinted.find(&state);
    if (found != tinted.end())
        return found->second;
    const LaneColour* lane = laneOf(state.item());
    const QImage source = state.picture().toImage();
    QImage overlay(source.size(), QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::transparent);
    if (lane != nullptr && !source.isNull())
    {
        QColor colour = QColor::fromRgba(lane->colour).toHsv();
        colour = QColor::fromHsvF(colour.hsvHueF(), 1.0, 1.0, 0.5);
        QPainter painter(&overlay);
        painter.drawImage(0, 0, source);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(overlay.rect(), colour);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, source);
        painter.end();
    }
    overlay.setDevicePixelRatio(state.picture().devicePixelRatio());
    return tinted.emplace(&state, overlay).first->second;
}

// From the item's own pixels to the widget: the enlargement about the item's centre, the mirroring about its
// left edge for a left-handed kit, its place in the base area, the view's scale and the strip's offset.
QSizeF DrumKitWidget::itemSize(const DrumKitItemWidgetState& state)
{
    return state.hitMask() ? QSizeF(state.hitMask()->size()) : state.picture().deviceIndependentSize();
}

QTransform DrumKitWidget::itemTransform(const DrumKitItemWidgetState& state, std::optional<qreal> enlarged) const
{
    const QSizeF size = itemSize(state);
    const QPointF origin = itemOrigin(state.item(), leftHanded());
    QTransform t;
    t.translate(-stripOffset(), 0);
    t.scale(current.scale, current.scale);
    t.translate(origin.x(), origin.y());
    if (leftHanded())
        t.scale(-1, 1);
    const QPointF centre(size.width() / 2, size.height() / 2);
    t.translate(centre.x(), centre.y());
    t.scale(enlarged.value_or(state.scale()), enlarged.value_or(state.scale()));
    t.translate(-centre.x(), -centre.y());
    return t;
}

const QPixmap& DrumKitWidget::restingPicture(const DrumKitItemWidgetState& state) const
{
    auto found = resting.find(&state);
    if (found != resting.end())
        return found->second;
    const qreal ratio = devicePixelRatioF();
    const QSizeF size = state.picture().deviceIndependentSize() * current.scale;
    QPixmap picture((size * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (leftHanded())
    {
        painter.translate(size.width(), 0);
        painter.scale(-1, 1);
    }
    painter.drawPixmap(QRectF(QPointF(0, 0), size), state.picture(), QRectF());
    painter.end();
    return resting.emplace(&state, std::move(picture)).first->second;
}

void DrumKitWidget::paintEvent(QPaintEvent*)
{
    if (pads != nullptr || states.empty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const std::optional<Note> latest = notes ? notes->latestNote() : std::nullopt;
    const bool electronicKit = sensors && sensors->electronicDrumKitConnected();
    QList<int> committed;
    if (hovers)
        for (const auto& [key, pad] : hovers->committed())
            committed << pad;
    for (const auto& state : states)
    {
        if (state->picture().isNull() || (!flying.isEmpty() && flying.contains(heroTag(state->item()))))
            continue;
        painter.save();
        const QTransform transform = itemTransform(*state);
        const QRectF box(QPointF(0, 0), state->picture().deviceIndependentSize());
        if (state->scale() == 1.0)
            // At rest an item is a plain copy of its picture made once at the view's size: painting stays
            // cheap, so a repaint never holds up the sound of the next tap for long.
            painter.drawPixmap(transform.mapRect(box).topLeft(), restingPicture(*state));
        else
        {
            painter.setTransform(transform);
            painter.drawPixmap(box, state->picture(), QRectF());
        }
        painter.setTransform(transform);
        // The overlay and the hit area exist once the item's pixels are decoded.
        if (state->hitMask())
        {
            const DrumKitItem& item = state->item();
            const bool emphasised = std::any_of(current.emphasisedItems.begin(), current.emphasisedItems.end(),
                [&](const DrumKitItem& e) { return e.id == item.id; });
            if (!current.emphasisedItems.empty() && !emphasised)
            {
                painter.setOpacity(0.75);
                QImage wash = state->silhouette();
                QPainter fill(&wash);
                fill.setCompositionMode(QPainter::CompositionMode_SourceIn);
                fill.fillRect(wash.rect(), washColour);
                fill.end();
                painter.drawImage(box, wash);
            }
            else if (laneOf(item) != nullptr && isColoured(item))
                painter.drawImage(box, colouredOverlay(*state));
            else
            {
                const qreal b = DrumKitItemWidgetState::darkening(state->padId(), item.midiNote,
                    state->isHighlighted(), latest, electronicKit, state->hoverMemory(), committed);
                if (b > 0)
                {
                    painter.setOpacity(b);
                    painter.drawImage(box, state->silhouette());
                }
            }
        }
        painter.restore();
    }
}

const DrumKitItemWidgetState* DrumKitWidget::itemAt(QPointF position) const
{
    const DrumKitItemWidgetState* best = nullptr;
    for (const auto& state : states)
    {
        const auto& mask = state->hitMask();
        if (!mask)
            continue;
        bool invertible = false;
        const QPointF local = itemTransform(*state).inverted(&invertible).map(position);
        if (!invertible)
            continue;
        const int x = static_cast<int>(std::trunc(local.x()));
        const int y = static_cast<int>(std::trunc(local.y()));
        if (local.x() < 0 || local.y() < 0 || x >= mask->width() || y >= mask->height())
            continue;
        if (qAlpha(mask->pixel(x, y)) == 0)
            continue;
        // The highest stacking order wins; among equal ones the first in order.
        if (best == nullptr || state->item().zIndex > best->item().zIndex)
            best = state.get();
    }
    return best;
}

void DrumKitWidget::mousePressEvent(QMouseEvent* event)
{
    // Taken on press, without waiting for the release, so the sound follows the click at once.
    if (event->button() != Qt::LeftButton || pads != nullptr)
        return;
    const DrumKitItemWidgetState* hit = itemAt(event->position());
    if (hit == nullptr)
        return;
    // The sound first: the notes model's listeners (the items' animations, a run's judging) may take a while.
    const int note = hit->item().midiNote;
    const int padId = hit->padId();
    KitNotePlayer::play(note);
    if (notes)
        notes->playNoteManually(padId, note);
}
