/*
 * Draws the notation card of a run and keeps it in step with the playback. Frame advances, tween
 * steps, model changes, resizes and drags lead to rebuild(), which takes the current frame, places
 * it with SheetMusicTimeline, lets updateRows() settle the row and fills the painter inputs that
 * paintEvent() later reads. Two caches keep a frame cheap: the layout index, renewed when the
 * run's item list changes, and a picture of the notation, redrawn when its NotationLook differs.
 * The cursor is painted separately beneath that picture, so a frame that moves nothing else
 * repaints two small strips. The drag offset is state shared with the meters, which are told when
 * it leaves or returns to zero.
 */
#include "SheetMusicWidget.h"

#include "DynamicConsistencyMeterWidget.h"
#include "PlayAlongWidget.h"
#include "models/provider/AppearanceModel.h"
#include "models/provider/DurationModel.h"
#include "models/provider/GuidedPracticeModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PlayAlongModel.h"
#include "models/provider/PlaybackModel.h"
#include "models/provider/Providers.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "AppLocalizations.h"
#include "utils/painters/BoxShadow.h"
#include "utils/painters/SheetMusicPainter.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"

#include <QInputDevice>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointingDevice>

#include <cmath>

namespace {

constexpr double cornerRadius = 8;
// How far the card's shadow (blur 12, 5 down) reaches beyond the card, with room to spare.
constexpr int shadowReach = 32;
// Space between the card's left edge and the notation. Painting, the cursor's bounds and the
// meters all add it, so they stay aligned when it changes; columnsFor() has it built into its 88.
constexpr double canvasInset = 12;
constexpr QRgb countInBoxColor = 0xFFEFEFEF;
constexpr QRgb countInTextColor = 0xFF696969;

// Counts as light when no providers are installed or none offers an appearance, so the view also
// works without them.
bool darkAppearance()
{
    return Providers::isInstalled() && Providers::shared().offers<AppearanceModel>()
        && Providers::of<AppearanceModel>().appearanceType() == AppearanceType::dark;
}

} // namespace

// The order matters: placeMeters() pairs the k-th entry with the k-th widget built by
// refreshMeters(). A line of -0.5 puts the meter's top 5 units below the column's top, 4.5 puts it
// at 55, both before scaling.
const std::vector<SheetMusicWidget::Meter>& SheetMusicWidget::meters()
{
    static const std::vector<Meter> list {
        { 49, DrumKitItemType::crash1, -1, false },
        { 42, DrumKitItemType::hiHat, -0.5, false },
        { 44, DrumKitItemType::hiHat, 4.5, true },
        { 37, DrumKitItemType::snare, 1.5, false },
        { 38, DrumKitItemType::snare, 1.5, false },
        { 36, DrumKitItemType::kick, 3.5, false },
        { 50, DrumKitItemType::hiTom, 0.5, false },
        { 45, DrumKitItemType::lowTom, 1, false },
        { 41, DrumKitItemType::lowFloorTom, 2.5, false },
        { 51, DrumKitItemType::ride, 0, false },
        { 53, DrumKitItemType::ride, 0, false },
    };
    return list;
}

SheetMusicWidget::SheetMusicWidget(PlayAlongWidget& area)
    : SheetMusicWidget(Models { .run = area.models().run, .duration = area.models().duration, .playback = area.models().playback },
          [guard = QPointer<PlayAlongWidget>(&area)] {
              if (!guard)
                  return Frame {};
              const PlayAlongFrame& frame = guard->frame();
              return Frame { .songTime = frame.songTime, .countdownNumber = frame.countdownClick, .clockRunning = frame.clockRunning };
          },
          &area)
{
    connect(&area, &PlayAlongWidget::frameAdvanced, this, &SheetMusicWidget::rebuild);
}

SheetMusicWidget::SheetMusicWidget(Models runModels, FrameSource source, QWidget* parent)
    : QWidget(parent)
    , models(runModels)
    , frameSource(std::move(source))
{
    setObjectName(QStringLiteral("sheetMusic"));
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Must exist before the first rebuild() at the end of this constructor, which reads its status
    // and value. Its steps trigger a rebuild themselves, so a page turn keeps gliding between
    // frames of the run.
    pageTurnAnimation = new Tween(pageTurnMs, this);
    connect(pageTurnAnimation, &Tween::valueChanged, this, &SheetMusicWidget::rebuild);
    connect(pageTurnAnimation, &Tween::finished, this, &SheetMusicWidget::rebuild);
    if (models.run != nullptr)
        connect(models.run, &PlayAlongTarget::changed, this, &SheetMusicWidget::rebuild);
    if (SensorsTarget* sensors = SharedModels::find<SensorsTarget>())
        connect(sensors, &SensorsTarget::changed, this, &SheetMusicWidget::refreshMeters);
    rebuild();
}

SheetMusicWidget::~SheetMusicWidget() = default;

bool SheetMusicWidget::paused() const
{
    return models.playback != nullptr && models.playback->playbackType() == PlaybackType::paused;
}

bool SheetMusicWidget::guided() const { return models.run != nullptr && models.run->guidedPractice() != nullptr; }

QRectF SheetMusicWidget::cardRect() const
{
    const QRectF space = QRectF(rect()).adjusted(marginLeft, marginTop, -marginRight, -marginBottom);
    // Depends on currentColumns, so columnsFor() has to run before this is asked for the current
    // width. A view 1200 wide has two columns and 1136 of space; the card takes 2 * 536 + 44 =
    // 1116 and is centred with its left edge at 42.
    const double width = std::min<double>(currentColumns.count * 536 + 44, std::max(0.0, space.width()));
    return QRectF(space.left() + (space.width() - width) / 2, space.top(), width, std::max(0.0, space.height()));
}

// Needs a run whose sheetMusicItems() has a value; rebuild() checks that first. The item list is
// recognised by address and length, so a new list must differ in one of them to be indexed. Hits
// are compared by count and can be updated without rebuilding the layout.
void SheetMusicWidget::refreshLayoutIndex()
{
    const std::vector<SheetMusicItem>& items = *models.run->sheetMusicItems();
    if (items.data() != indexedItems || items.size() != indexedCount)
    {
        markers = models.run->sectionMidiNotes();
        index.rebuild({ .items = items, .barTimestamps = models.run->barTimestamps(), .sectionMarkers = markers,
            .jazzCourse = models.run->jazzSectionNames() });
        indexedItems = items.data();
        indexedCount = items.size();
    }
    if (index.hitCount() != models.run->noteHits().size())
        index.updateHits(models.run->noteHits());
}

void SheetMusicWidget::rebuild()
{
    frame = frameSource ? frameSource() : Frame {};
    PlayAlongModel* run = models.run;
    const bool wasShown = layoutShown;
    layoutShown = run != nullptr && run->sheetMusicItems().has_value();
    if (!layoutShown)
    {
        // Called after layoutShown has turned false, as refreshMeters() reads it and then removes
        // the meters.
        if (wasShown)
            refreshMeters();
        // Forgetting the look makes the next frame with a layout repaint the whole card instead of
        // the cursor strips.
        lookShown.reset();
        cursorPlaced = {};
        update();
        return;
    }
    refreshLayoutIndex();

    // Set before anything that measures the card, since cardRect(), updateRows() and the painting
    // all read currentColumns.
    currentColumns = SheetMusicTimeline::columnsFor(width());
    const PlaybackType type = models.playback != nullptr ? models.playback->playbackType() : PlaybackType::playing;
    const bool countIn = type == PlaybackType::countdown;
    const bool playing = type == PlaybackType::playing;
    // A drag survives only while the run is paused, its clock stands still and the column count is
    // unchanged, because a row holds different bars under another count. On the first pass
    // previousColumns is empty and counts as a change.
    if (previousColumns != currentColumns.count || type != PlaybackType::paused || frame.clockRunning)
        resetDrag();
    previousColumns = currentColumns.count;

    GuidedPracticeModel* guidedPractice = run->guidedPractice();
    // Kept in a member because the song below refers to the list without owning it.
    signatures = SheetMusicTimeline::cleanSignatures(run->timeSignatures());
    SheetMusicTimeline::Song song { .barTimestamps = run->barTimestamps(),
        .signatures = signatures,
        .songDuration = models.duration != nullptr ? models.duration->duration() : 0,
        .secondsToBeats = [run](double t) { return run->secondsToBeats(t); },
        .beatsToSeconds = [run](double b) { return run->beatsToSeconds(b); },
        .section = guidedPractice != nullptr ? run->currentLoop() : std::nullopt,
        .columns = currentColumns.count };
    // During the count-in the time comes from the duration model rather than from the frame.
    const double clockTime = countIn && models.duration != nullptr ? models.duration->currentTime() : frame.songTime;
    SheetMusicTimeline::Position position = SheetMusicTimeline::at(song, SheetMusicTimeline::viewTime(song, clockTime));
    // Must come before the inputs are filled: it may round the position in place, and it sets
    // inputs.shownRow and currentTargetRow.
    updateRows(position, playing, !playing, guidedPractice != nullptr);

    inputs.index = &index;
    inputs.timeSignatures = signatures;
    inputs.tempos = run->tempos();
    inputs.barTimestamps = run->barTimestamps();
    inputs.barsPerRow = currentColumns.count;
    // The shifted position exists only with a practice loop; otherwise the plain beat position is
    // used.
    inputs.position = position.shiftedPosition.value_or(position.beatPosition);
    inputs.bpm = run->getCurrentSongBpm(models.duration != nullptr ? models.duration->currentTime() : frame.songTime);
    inputs.currentBar = position.paintedBar;
    inputs.timeSignature = position.signature;
    inputs.beatPulse = position.beatPulse;
    inputs.targetRow = currentTargetRow;
    // Read from the run's direction, not from a pending step: while the tween tells a step, its next one is not
    // yet due, and the row would jump to its end for that one paint.
    const bool turning = pageTurnAnimation->status() == Tween::Status::forward && pageTurnAnimation->value() < 1;
    inputs.rowAnimation = turning ? std::optional<double>(pageTurnAnimation->value()) : std::nullopt;
    inputs.dragOffset = drag.applied;
    inputs.loopColumn = position.loopColumn;
    inputs.waitMode = guidedPractice != nullptr && guidedPractice->stopAtNotes();
    inputs.jazzCourse = run->jazzSectionNames();
    inputs.languageCode = QLocale().bcp47Name();
    inputs.devicePixelRatio = devicePixelRatioF();
    inputs.texts = AppLocalizations::of(this);
    inputs.mode = run->mode();
    inputs.replayStretch = run->replayedStretch();
    inputs.currentSection = run->currentLoop();
    inputs.guidedPractice = guidedPractice != nullptr;
    inputs.raisedTempo = guidedPractice != nullptr ? guidedPractice->tempoRaised() : std::nullopt;
    // While paused the row is shown at once; while a page turn runs the old row stays until it is done.
    inputs.shownRow = paused() ? currentTargetRow : inputs.shownRow;
    // The meters depend on layoutShown, so the first frame with a layout has to create them; later
    // sensor changes arrive through the signal.
    if (!wasShown)
        refreshMeters();
    // A frame that only moves the cursor repaints its old and new strips; anything else the whole card.
    const NotationLook look = notationLook();
    // Stored first, because cursorArea() reads it.
    cursorPlaced = cursorBoundsInView();
    const QRect cursor = cursorArea();
    if (lookShown == look)
        update(QRegion(cursorShown).united(cursor));
    else
        update();
    lookShown = look;
    cursorShown = cursor;
}

// Collects what decides the notation's appearance. Lists are represented by address and length,
// which makes comparing two looks cheap enough for every frame. An input that changes the drawing
// must be added here, or both the repaint region and the cached picture would miss it.
SheetMusicWidget::NotationLook SheetMusicWidget::notationLook() const
{
    NotationLook look;
    look.index = inputs.index;
    look.hits = index.hitCount();
    look.items = indexedItems;
    look.itemCount = indexedCount;
    // Identified by the run's own list, since the cleaned copy in this widget is assigned anew on
    // each rebuild.
    look.signatures = models.run != nullptr ? models.run->timeSignatures().data() : nullptr;
    look.signatureCount = inputs.timeSignatures.size();
    look.tempos = inputs.tempos.data();
    look.tempoCount = inputs.tempos.size();
    look.bars = inputs.barTimestamps.data();
    look.barCount = inputs.barTimestamps.size();
    look.barsPerRow = inputs.barsPerRow;
    look.shownRow = inputs.shownRow;
    look.targetRow = inputs.targetRow;
    look.rowAnimation = inputs.rowAnimation;
    look.dragOffset = inputs.dragOffset;
    look.loopColumn = inputs.loopColumn;
    look.waitMode = inputs.waitMode;
    look.jazzCourse = inputs.jazzCourse;
    look.languageCode = inputs.languageCode;
    look.devicePixelRatio = inputs.devicePixelRatio;
    look.texts = inputs.texts;
    look.mode = static_cast<int>(inputs.mode);
    look.replayStretch = inputs.replayStretch.data();
    look.replayCount = inputs.replayStretch.size();
    // Converts beats to seconds, so beat 8 at 120 bpm is 4 s. Outside a replayed stretch it stays
    // 0; otherwise the moving time would make each frame's look differ and force a full redraw.
    if (inputs.mode == PlayAlongMode::performance && !inputs.replayStretch.empty())
        look.replayNow = inputs.bpm > 0 ? inputs.position * 60 / inputs.bpm : 0;
    if (inputs.currentSection)
        look.section = std::make_pair(inputs.currentSection->timestamp, inputs.currentSection->duration);
    look.guidedPractice = inputs.guidedPractice;
    look.raisedTempo = inputs.raisedTempo;
    look.card = cardRect();
    look.scale = currentColumns.scale > 0 ? currentColumns.scale : 1;
    look.dark = darkAppearance();
    // The count-in box lies outside the cursor's strip, so a new number has to trigger a repaint
    // of the whole card.
    look.countdownNumber = frame.countdownNumber;
    return look;
}

QRectF SheetMusicWidget::cursorBoundsInView() const
{
    if (!layoutShown)
        return {};
    const QRectF card = cardRect();
    const double scale = currentColumns.scale > 0 ? currentColumns.scale : 1;
    // The scale applies first, then the move, matching the painter set-up in paintEvent(). With a
    // card at 32 and scale 0.82, x = 100 lands at 82 + 32 + 12 = 126.
    const QTransform toView = QTransform::fromScale(scale, scale) * QTransform::fromTranslate(card.left() + canvasInset, card.top());
    return toView.mapRect(SheetMusicPainter(inputs).cursorBounds());
}

QRect SheetMusicWidget::cursorArea() const
{
    if (!layoutShown)
        return {};
    // Rounded outwards with two extra pixels for the smoothed edges, then cut to the card, to
    // which the cursor's painting is clipped.
    return cursorPlaced.toAlignedRect().adjusted(-2, -2, 2, 2).intersected(cardRect().toAlignedRect());
}

QString SheetMusicWidget::cursorPlace() const
{
    // Without a layout the bounds are empty and this reads "0.00 0.00".
    const QPointF middle = cursorPlaced.center();
    return QStringLiteral("%1 %2").arg(middle.x(), 0, 'f', 2).arg(middle.y(), 0, 'f', 2);
}

// The returned picture belongs to the widget and stays valid until the look changes. Its
// background is transparent, so the card and the cursor painted before it show through.
const QImage& SheetMusicWidget::notationPicture(const QRectF& card)
{
    const NotationLook look = notationLook();
    if (notationDrawn == look && !notation.isNull())
        return notation;
    const qreal ratio = devicePixelRatioF();
    const QRect pixels = card.toAlignedRect();
    // Sized in device pixels, so the notation stays sharp on dense screens; the minimum of 1 x 1
    // keeps the painter usable on a tiny card.
    notation = QImage((QSizeF(pixels.size()) * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    notation.setDevicePixelRatio(ratio);
    notation.fill(Qt::transparent);
    QPainter painter(&notation);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on the view's coordinates apply, as in paintEvent(). The clip must be set before
    // the scaling, because the card's shape is not scaled.
    painter.translate(-pixels.topLeft());
    QPainterPath shape;
    shape.addRoundedRect(card, cornerRadius, cornerRadius);
    painter.setClipPath(shape);
    painter.translate(card.left() + canvasInset, card.top());
    const double scale = look.scale;
    painter.scale(scale, scale);
    // The painter is already scaled, so the size is divided by the scale: a card 936 wide at 0.82
    // offers (936 - 24) / 0.82, about 1112 units.
    SheetMusicPainter(inputs).paintNotation(painter, QSizeF((card.width() - 2 * canvasInset) / scale, card.height() / scale));
    notationDrawn = look;
    return notation;
}

// Decides which row is shown and when it turns. On a row change during playback the tween starts
// and the old row stays in storedShownRow; while the tween runs neither branch at the end applies;
// once it has completed, the new row is stored and the tween is set back to 0. Outside playback,
// the new row is stored at once.
void SheetMusicWidget::updateRows(SheetMusicTimeline::Position& position, bool playing, bool pausedOrCountIn, bool guidedRun)
{
    // Rounding keeps floating-point residue from holding a row back: with two columns 7.99996
    // would floor to row 0, while 8 gives row 1.
    const auto roundPositions = [&position] {
        position.beatPosition = SheetMusicTimeline::round(position.beatPosition, 4);
        if (position.shiftedPosition)
            position.shiftedPosition = SheetMusicTimeline::round(*position.shiftedPosition, 4);
    };
    const auto target = [&] {
        const double beats = position.shiftedPosition.value_or(position.beatPosition);
        int row = int(std::floor(beats / 4 / currentColumns.count));
        // At the loop's end the target may fall back to the loop's row but does not run ahead of
        // the row already shown.
        if (position.holding)
            row = std::min(row, storedShownRow);
        return row;
    };
    if (pausedOrCountIn)
        roundPositions();
    int row = target();
    // During playback the position is rounded only when a row change seems due, and the row is
    // then checked again with the rounded value.
    if (row != storedShownRow)
    {
        roundPositions();
        row = target();
    }
    currentTargetRow = row;

    inputs.shownRow = storedShownRow;
    if (storedShownRow == row || !playing)
    {
        // Stored before the tween is touched, because a value change it reports leads back into
        // rebuild().
        storedShownRow = row;
        // A page turn that ran out while no row change was due is ready for the next one.
        if (pageTurnAnimation->status() == Tween::Status::completed)
            pageTurnAnimation->setValue(0);
        return;
    }
    // A practice loop starting over jumps straight back to its first row; gliding is kept for the
    // other row changes.
    const bool backwardsInGuided = row < storedShownRow && guidedRun;
    if (pageTurnAnimation->status() == Tween::Status::dismissed && !pageTurnAnimation->isRunning() && !backwardsInGuided)
        pageTurnAnimation->forward();
    else if (pageTurnAnimation->status() == Tween::Status::completed || backwardsInGuided)
    {
        storedShownRow = row;
        inputs.shownRow = row;
        pageTurnAnimation->setValue(0);
    }
}

void SheetMusicWidget::paintEvent(QPaintEvent* event)
{
    if (!layoutShown)
        return;
    const QRectF card = cardRect();
    if (card.width() <= 0 || card.height() <= 0)
        return;
    // What lies over the view and repaints (the live score above the card) asks for its part of the view
    // too: there the view has nothing to draw, as the card and its shadow end short of it.
    if (!event->region().intersects(card.adjusted(-shadowReach, -shadowReach, shadowReach, shadowReach).toAlignedRect()))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(card, cornerRadius, cornerRadius);
    BoxShadow { .color = QColor(0, 0, 0, int(0.16 * 255)), .offset = QPointF(0, 5), .blurRadius = 12 }.paint(painter, shape);
    QColor cardColor = Qt::white;
    if (darkAppearance())
        cardColor.setAlphaF(0.9);
    painter.fillPath(shape, cardColor);

    // The cursor lies under the notation, which is copied from its picture.
    painter.save();
    // The clip is set in view coordinates, before the move and the scaling that put the cursor on
    // the same grid as the notation.
    painter.setClipPath(shape);
    painter.translate(card.left() + canvasInset, card.top());
    const double scale = currentColumns.scale > 0 ? currentColumns.scale : 1;
    painter.scale(scale, scale);
    SheetMusicPainter(inputs).paintCursor(painter);
    painter.restore();
    // Drawn into the same pixel-aligned rectangle the picture was sized from, so it is not
    // resampled off its grid.
    painter.drawImage(QRectF(card.toAlignedRect()), notationPicture(card));

    // The notation fades out into the card at its bottom edge.
    painter.save();
    painter.setClipPath(shape);
    // On a card ending at 600 the fade begins at 500 and covers the notation fully from 590 down.
    const QRectF strip(card.left(), card.bottom() - 100, card.width(), 100);
    QLinearGradient fade(strip.topLeft(), strip.bottomLeft());
    QColor clear = cardColor;
    // Keeps the card's own colour and changes the opacity alone, so the fade also suits the dark
    // card.
    clear.setAlpha(0);
    fade.setColorAt(0, clear);
    fade.setColorAt(0.9, cardColor);
    fade.setColorAt(1, cardColor);
    painter.fillRect(strip, fade);
    painter.restore();

    // Painted last, so the number stands above the notation and its fade.
    if (frame.countdownNumber)
    {
        const QRectF box(card.center() - QPointF(100, 100), QSizeF(200, 200));
        QColor boxColor = QColor::fromRgba(countInBoxColor);
        boxColor.setAlphaF(0.9);
        painter.setPen(Qt::NoPen);
        painter.setBrush(boxColor);
        painter.drawRoundedRect(box, 20, 20);
        QFont font = Theme::text(Theme::TextRole::displayLarge).font();
        font.setPixelSize(font.pixelSize() + 80);
        painter.setFont(font);
        painter.setPen(QColor::fromRgba(countInTextColor));
        painter.drawText(box, Qt::AlignCenter, QString::number(*frame.countdownNumber));
    }
}

void SheetMusicWidget::resizeEvent(QResizeEvent*)
{
    // The order matters: rebuild() works out the columns and scale for the new width, which
    // placeMeters() then uses.
    rebuild();
    placeMeters();
}

void SheetMusicWidget::refreshMeters()
{
    const SensorsTarget* sensors = SharedModels::find<SensorsTarget>();
    const bool show = layoutShown && sensors != nullptr && sensors->korvantaSensors().has_value();
    // Called often with nothing changed; leaving here spares the meters from being rebuilt on each
    // sensor signal.
    if (show == metersShown)
        return;
    metersShown = show;
    // The views are children of this widget, yet they are deleted here by hand, as they would
    // otherwise live on until the widget itself goes.
    for (QWidget* meter : meterViews)
        delete meter;
    meterViews.clear();
    if (show)
        for (const Meter& meter : meters())
        {
            QWidget* view = buildMeter(meter);
            view->show();
            meterViews.push_back(view);
        }
    placeMeters();
}

QWidget* SheetMusicWidget::buildMeter(const Meter& meter)
{
    // Horizontal at the staff's end; it ignores free hits while the view is dragged to other rows.
    DynamicConsistencyMeterWidget::Options options;
    options.drumType = meter.drumType;
    options.axis = Qt::Horizontal;
    options.pedalHiHatOnly = meter.pedalHiHatOnly;
    // The signal connected below reports changes only, so a meter built during a drag needs the
    // current state from the start.
    options.ignoreFreeHits = freeHitsIgnored();
    DynamicConsistencyMeterWidget::Models models;
    // The local models hides the member of the same name, hence the way through runModels().
    models.run = runModels().run;
    models.playback = runModels().playback;
    models.notes = SharedModels::find<NotesTarget>();
    auto* widget = new DynamicConsistencyMeterWidget(options, models, this);
    connect(this, &SheetMusicWidget::freeHitsIgnoredChanged, widget, &DynamicConsistencyMeterWidget::setIgnoreFreeHits);
    return widget;
}

void SheetMusicWidget::placeMeters()
{
    const QRectF card = cardRect();
    const double scale = currentColumns.scale;
    // For a view 1200 wide the card's left edge is 42 and the scale 1, so the column starts at 42
    // + 12 + 1062 = 1116. The top is 88 + 73 = 161, and the snare's line of 1.5 puts its meter at
    // 186.
    const double columnLeft = card.left() + canvasInset + scale * (currentColumns.count * 536 - 10);
    const double columnTop = card.top() + scale * 73;
    for (size_t k = 0; k < meterViews.size() && k < meters().size(); ++k)
    {
        // A meter keeps its own proportions, scaled with the notation.
        QWidget* view = meterViews[k];
        const QSizeF natural = view->sizeHint().isValid() ? QSizeF(view->sizeHint()) : QSizeF(20, 2);
        const QSize scaled((natural * scale).toSize().expandedTo(QSize(1, 1)));
        view->setFixedSize(scaled);
        const double top = columnTop + scale * (meters()[k].line + 1) * 10;
        view->move(QPointF(columnLeft, top).toPoint());
    }
}

void SheetMusicWidget::mousePressEvent(QMouseEvent* event)
{
    // A touchpad scrolls; only a pointer drag browses the rows.
    const QPointingDevice* device = event->pointingDevice();
    if (device != nullptr && device->type() == QInputDevice::DeviceType::TouchPad)
    {
        drag.active = false;
        return;
    }
    // The offset is left alone, so a second drag continues from where the first one stopped.
    drag.lastY = event->position().y();
    drag.active = true;
}

void SheetMusicWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!drag.active || !drag.lastY)
        return;
    // Once the run plays on or is guided, the view belongs to the playback again, and a drag in
    // progress is dropped.
    if (!paused() || guided() || models.run == nullptr)
    {
        resetDrag();
        rebuild();
        return;
    }
    const double y = event->position().y();
    const int bars = std::max(0, int(models.run->barTimestamps().size()) - 1);
    const int lastRow = int(std::ceil(double(bars) / currentColumns.count - 1));
    // The offset counts 150 per row from the target row. With 17 bar starts there are 16 bars, and
    // two columns make row 7 the last; from row 3 the range is -450 to 600. The upper limit is
    // kept at or above the lower one, as std::clamp requires.
    const double highest = -currentTargetRow * 150.0;
    const double lowest = std::max(highest, (lastRow - currentTargetRow) * 150.0);
    // Moving the pointer up raises the offset and brings later rows into view.
    drag.offset = std::clamp(drag.offset + (*drag.lastY - y), highest, lowest);
    drag.lastY = y;
    // Whole units are applied while the fraction stays in drag.offset, so slow movements still add
    // up.
    setAppliedDrag(int(std::trunc(drag.offset)));
    rebuild();
}

void SheetMusicWidget::resetDrag()
{
    drag.lastY.reset();
    drag.active = false;
    drag.offset = 0;
    // Goes through setAppliedDrag() rather than writing the field, so the meters hear that free
    // hits count again.
    setAppliedDrag(0);
}

void SheetMusicWidget::setAppliedDrag(int offset)
{
    const bool wasIgnored = freeHitsIgnored();
    drag.applied = offset;
    // Going from 12 to 40 stays silent, and going from 40 to 0 reports false; the meters need just
    // that switch.
    if (freeHitsIgnored() != wasIgnored)
        emit freeHitsIgnoredChanged(freeHitsIgnored());
}

// Forgetting the last height stops further moves, while the offset remains, so the rows dragged to
// stay in view until rebuild() resets the drag.
void SheetMusicWidget::mouseReleaseEvent(QMouseEvent*) { drag.lastY.reset(); }
