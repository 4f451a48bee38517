/*
 * Chooses the bubble's text and place from the run's state and paints the bubble scaled down over
 * the highway. Static functions work out the lane, the edge and the wording; refresh() applies
 * them to a hidden child widget, which does the layout and supplies the opacity. paintEvent() then
 * draws that child into the rectangle from bubbleRect(). refresh() runs on changes of the run, on
 * resizes and when the texts become available, and does nothing while the run or the catalogue is
 * absent.
 */
#include "HighwayTutorialBubble.h"

#include "HighwayTutorialBubbleWidget.h"
#include "models/enums/TutorialBubbleContext.h"
#include "models/provider/PlayAlongModel.h"
#include "models/run/DrumLanes.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int snareLane = 2;

// These two notes get the "play" wording in text(); other single notes get the "hit" wording.
bool playedWithTheFoot(int note) { return note == 36 || note == 44; }

} // namespace

std::optional<HighwayTutorialBubble::Placement> HighwayTutorialBubble::placement(
    TutorialBubbleType type, const std::vector<Midi>& waiting, double areaWidth)
{
    std::optional<int> highest;
    // Tutorial instructions always stand at the snare's lane, whatever notes are waiting.
    if (isTutorial(type))
        highest = snareLane;
    else
        for (const Midi& note : waiting)
            highest = std::max(highest.value_or(0), DrumLanes::lane(note.note));
    if (!highest)
        return std::nullopt;
    const int m = *highest;
    // The lane band is centred in the area, so half of the width left over lies on each side: an
    // area 775 wide gives 200.
    const double band = (areaWidth - laneBandWidth) / 2;
    // Lanes 0 to 3 measure from the left. In an area 775 wide, lane 2 gives 2 / 8 * 375 + 16 + 200
    // = 309.75.
    if (m <= 3)
        return Placement { m, false, m / 8.0 * laneBandWidth + laneInset + band };
    // Higher lanes mirror the sum and measure from the right, so lane 5 gives the same 309.75 as
    // lane 2 does from the left.
    return Placement { m, true, (7 - m) / 8.0 * laneBandWidth + laneInset + band };
}

std::optional<QString> HighwayTutorialBubble::drumName(int note, const AppLocalizations& catalogue)
{
    switch (note)
    {
    case 36: return catalogue.kick();
    case 38: return catalogue.snare();
    case 41: return catalogue.lowFloorTom();
    case 42: return catalogue.closedHiHat();
    case 43: return catalogue.highFloorTom();
    case 44: return catalogue.hiHatPedal();
    case 45: return catalogue.lowTom();
    case 46: return catalogue.openHiHat();
    case 49:
    case 57: return catalogue.crash();
    case 50: return catalogue.highTom();
    case 51:
    case 53: return catalogue.ride();
    case 52: return catalogue.china();
    default: break;
    }
    return std::nullopt;
}

QString HighwayTutorialBubble::text(TutorialBubbleType type, const std::vector<Midi>& waiting, const AppLocalizations& catalogue)
{
    switch (type)
    {
    case TutorialBubbleType::tutorial1: return catalogue.hitSnareTitle();
    case TutorialBubbleType::tutorial2: return catalogue.learnCombineDrums();
    case TutorialBubbleType::tutorial3: return catalogue.learnCombineDrums2();
    case TutorialBubbleType::tutorial4: return catalogue.playContinuouslyTitle();
    case TutorialBubbleType::tutorial5: return catalogue.playOnTimeTitle();
    case TutorialBubbleType::perfect: return catalogue.hitPerfect();
    // Only this type goes on to the wording that depends on the waiting notes; the others have a
    // fixed text.
    case TutorialBubbleType::hitNow: break;
    }
    if (waiting.size() == 1)
    {
        const Midi& note = waiting.front();
        // A note without a drum name of its own is named as the snare.
        const QString name = drumName(note.note, catalogue).value_or(catalogue.snare());
        const MidiVelocity loudness = midiVelocityOf(note.velocity);
        if (playedWithTheFoot(note.note))
        {
            switch (loudness)
            {
            case MidiVelocity::soft: return catalogue.playSingleSoftTitle(name);
            case MidiVelocity::normal: return catalogue.playSingleNowTitle(name);
            case MidiVelocity::hard: return catalogue.playSingleLoudTitle(name);
            }
        }
        switch (loudness)
        {
        case MidiVelocity::soft: return catalogue.hitSingleSoftTitle(name);
        case MidiVelocity::normal: return catalogue.hitSingleNowTitle(name);
        // A hard hit leaves the switch for the return below it, which also gives the function a
        // result on that path.
        case MidiVelocity::hard: break;
        }
        return catalogue.hitSingleLoudTitle(name);
    }
    if (waiting.size() == 2)
    {
        // The first note alone sets the loudness for the pair, and a normal one adds no word.
        const MidiVelocity loudness = midiVelocityOf(waiting.front().velocity);
        const QString dynamics = loudness == MidiVelocity::soft ? catalogue.softTitle()
            : loudness == MidiVelocity::hard                    ? catalogue.loudNote()
                                                                : QString();
        // Unlike a single note, a drum without a name leaves its place in the text empty here
        // instead of becoming the snare.
        return catalogue.hitSimultaneouslyTitle(drumName(waiting.front().note, catalogue).value_or(QString()),
            drumName(waiting.back().note, catalogue).value_or(QString()), dynamics);
    }
    // Reached with no waiting notes or with three and more.
    return catalogue.hitNowTitle();
}

HighwayTutorialBubble::HighwayTutorialBubble(PlayAlongModel& model, QWidget* parent) : QWidget(parent), run(&model)
{
    setObjectName(QStringLiteral("highwayTutorialBubble"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    HighwayTutorialBubbleWidget::Options options;
    options.visible = model.bubbleVisible();
    options.content = label;
    // The child only reports its opacity; paintEvent() applies it, and the connection below
    // repaints this widget at each change.
    options.fadesItself = false;
    bubbleWidget = new HighwayTutorialBubbleWidget(options, this);
    // Painted through the scale by this widget, never shown directly.
    bubbleWidget->hide();
    connect(bubbleWidget, &HighwayTutorialBubbleWidget::opacityChanged, this, qOverload<>(&QWidget::update));
    connect(&model, &PlayAlongTarget::changed, this, &HighwayTutorialBubble::refresh);
    // The run's page is built before it is placed below the window's catalogue: the texts come once it is.
    LocalizationRefresh::install(this, [this] { refresh(); });
}

void HighwayTutorialBubble::refresh()
{
    // The run is held by a guarded pointer, so a deleted model ends here and the last text and
    // place remain.
    if (!run || !LocalizationRefresh::available(this))
        return;
    const TutorialBubbleType type = run->bubbleType();
    const bool tutorial = isTutorial(type);
    label->setText(text(type, run->bubbleNotes(), LocalizationHelperStateless::localizations(this)));
    // Instructions wrap at a fixed width of 200, while other texts stay on one line.
    label->setWordWrap(tutorial);
    if (tutorial)
        label->setFixedWidth(tutorialTextWidth);
    else
    {
        // Undoes the fixed width that an earlier instruction may have left on the label, so that
        // the label can follow its text again.
        label->setMinimumWidth(0);
        label->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // Laid out while hidden: the label's place comes from the bubble's own layout.
    bubbleWidget->layout()->activate();
    // The size must be taken after the text and the label's width are set, because bubbleRect()
    // derives the painted rectangle from it.
    bubbleWidget->adjustSize();
    place = placement(type, run->bubbleNotes(), width());
    // Without a place the bubble keeps its last orientation, and bubbleRect() returns nothing to
    // paint.
    if (place)
        bubbleWidget->setFlipped(place->flipped);
    bubbleWidget->setBubbleVisible(run->bubbleVisible());
    update();
}

QString HighwayTutorialBubble::shownText() const { return label->text(); }

// Both conditions are needed: the run may want a bubble while no lane is known to point at.
bool HighwayTutorialBubble::bubbleShown() const { return run && run->bubbleVisible() && place.has_value(); }

int HighwayTutorialBubble::stopsAtNotes() const { return run ? run->tutorialStops() : 0; }

std::optional<QRectF> HighwayTutorialBubble::bubbleRect() const
{
    if (!place)
        return std::nullopt;
    // A bubble of 200 by 100 is painted as 140 by 70. In an area 800 high its bottom lies at 776
    // and its top at 706.
    const QSizeF size = QSizeF(bubbleWidget->size()) * bubbleScale;
    const double bottom = height() - bottomGap;
    // Scaled about its bottom-left corner, or its bottom-right one when it stands by its right edge.
    const double left = place->flipped ? width() - place->edge - size.width() : place->edge;
    return QRectF(QPointF(left, bottom - size.height()), size);
}

// The place depends on the area's width, so a resize has to work it out again.
void HighwayTutorialBubble::resizeEvent(QResizeEvent*) { refresh(); }

void HighwayTutorialBubble::paintEvent(QPaintEvent*)
{
    const std::optional<QRectF> target = bubbleRect();
    // Opacity decides here and not bubbleShown(), so a bubble that still has some opacity is
    // painted even after the run has stopped asking for it.
    if (!target || bubbleWidget->opacity() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(bubbleWidget->opacity());
    // Moving before scaling keeps the target's corner in this widget's own points; the other way
    // round the position would shrink by 0.7 too.
    painter.translate(target->topLeft());
    painter.scale(bubbleScale, bubbleScale);
    // Only DrawChildren is passed, so the child's window background is not painted and the highway
    // stays visible around the bubble.
    bubbleWidget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}
