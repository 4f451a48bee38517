/*
 * Plays two animations one after the other on a single canvas, the foot first and then the heel,
 * and shows a card of settings once the foot has arrived. The status handlers of the two tweens do
 * the sequencing, and showingHeel tells the painting whose turn it is. Choices from the rows go to
 * the drum-kit model, whose changes come back through refresh to set the rows. Closing plays the
 * same sequence backwards and reports to the base page when the foot is back at its start.
 */
#include "Korvanta2FootScreen.h"

#include "models/classes/PedalHeelPositionContent.h"
#include "models/classes/PedalPlayingStyleContent.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/FirmwareModel.h"
#include "models/provider/SharedModels.h"
#include "utils/HapticFeedback.h"
#include "utils/LocalizationRefresh.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/RoundedTopPanel.h"
#include "widgets/animation/Tween.h"
#include "widgets/dialogs/PedalTitleWidget.h"
#include "widgets/dialogs/PopupColumn.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/hardware/HeelPositionRow.h"
#include "widgets/hardware/PedalAssignmentRow.h"
#include "widgets/hardware/PedalPlayingStyleRow.h"
#include "widgets/hardware/SensorPageCanvas.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int sidePadding = 16;

} // namespace

// A model passed in wins over the shared one. Either pointer may still end up null, so each use
// below tests it first.
Korvanta2FootScreen::Korvanta2FootScreen(std::vector<LottieLoader::Composition> animations, DrumKitModel* drumKitModel,
    FirmwareModel* firmwareModel, QWidget* parent)
    : Korvanta2SettingsPage({ .heroTag = QStringLiteral("foot settings"), .impliedBack = true, .doneWidth = 240 }, parent),
      drumKit(drumKitModel != nullptr ? drumKitModel : SharedModels::find<DrumKitModel>()),
      firmware(firmwareModel != nullptr ? firmwareModel : SharedModels::find<FirmwareModel>())
{
    setObjectName(QStringLiteral("korvanta2FootScreen"));
    foot = new Tween(footMs, this);
    heel = new Tween(heelMs, this);
    repaintOn(foot);
    repaintOn(heel);
    connect(foot, &Tween::statusChanged, this, &Korvanta2FootScreen::onFootStatus);
    connect(heel, &Tween::statusChanged, this, &Korvanta2FootScreen::onHeelStatus);

    // The card: 32, "Kick Setup", 16, heel row, 16, style title, 16, tiles, 42, [assignments, 42], Done, 24.
    auto* panel = new RoundedTopPanel(Qt::white, 24);
    panel->setObjectName(QStringLiteral("footSettingsCard"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(sidePadding, 32, sidePadding, 24);
    column->setSpacing(0);
    kickTitle = PopupColumn::styledLabel(QString(), Theme::TextRole::titleMedium, panel);
    column->addWidget(kickTitle);
    column->addSpacing(16);
    heelPositionRow = new HeelPositionRow([this](PedalHeelPosition position) { chooseHeel(position); });
    column->addWidget(heelPositionRow);
    column->addSpacing(16);
    column->addWidget(new PedalTitleWidget(PedalConfigurationType::pedalPlayingStyle), 0, Qt::AlignLeft);
    column->addSpacing(16);
    playingStyleRow = new PedalPlayingStyleRow([this](PedalPlayingStyle style) { chooseStyle(style); });
    column->addWidget(playingStyleRow);
    column->addSpacing(42);

    assignmentSection = new QWidget;
    auto* assignments = new QVBoxLayout(assignmentSection);
    // The 42 points under the assignments belong to the section itself, so hiding it removes the
    // gap too. As a spacing of the column the gap would remain and leave 42 + 42 = 84 points above
    // Done.
    assignments->setContentsMargins(0, 0, 0, 42);
    assignments->setSpacing(16);
    // The section's name is the same in every language.
    assignments->addWidget(PopupColumn::styledLabel(QStringLiteral("Pedal Assignment"), Theme::TextRole::titleMedium, assignmentSection));
    // Both rows share this one callback; the pedal argument tells which of them was used.
    const auto assign = [this](PedalAssignmentItem item, PedalAssignmentDirection pedal) { chooseAssignment(item, pedal); };
    leftRow = new PedalAssignmentRow(PedalAssignmentDirection::left, assign);
    leftRow->setObjectName(QStringLiteral("leftPedalAssignment"));
    rightRow = new PedalAssignmentRow(PedalAssignmentDirection::right, assign);
    rightRow->setObjectName(QStringLiteral("rightPedalAssignment"));
    assignments->addWidget(leftRow);
    assignments->addWidget(rightRow);
    column->addWidget(assignmentSection);
    // The base page's Done button is taken out of the controls and put into the card, so it
    // scrolls with the settings.
    controls()->removeWidget(doneButton());
    column->addWidget(doneButton(), 0, Qt::AlignHCenter);
    column->addStretch(1); // a tall card keeps its gaps and leaves the rest below

    // The card takes the column's width: in the 375-point tab column a German row asked one point more,
    // which the area cut at its side.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("footSettingsScroll"));
    scroll->setWidget(panel);
    // Lets the area size the card to its viewport; together with the ignored width hint above, the
    // card never grows wider than the view, and the horizontal scroll bar can stay off.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area and its viewport each fill their background, so both are turned off to let the page
    // show wherever the card does not paint.
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    controls()->addWidget(scroll);

    if (drumKit != nullptr)
        connect(drumKit, &DrumKitModel::changed, this, &Korvanta2FootScreen::refresh);
    if (firmware != nullptr)
        connect(firmware, &FirmwareModel::changed, this, &Korvanta2FootScreen::refresh);
    // Front is the heel and back is the foot, the order in which Korvanta2ConfigScreen::assetsOf
    // lists them. An empty list gives null for both, and the asset path goes along for the page to
    // load from.
    useAnimation(heelPainter, animations.empty() ? nullptr : animations.front(), heelAsset);
    useAnimation(footPainter, animations.empty() ? nullptr : animations.back(), footAsset);
    // Fills the rows from the models and settles whether the assignments are shown before the foot
    // animation starts.
    refresh();
    foot->forward();
}

Korvanta2FootScreen::~Korvanta2FootScreen() = default;

PedalAssignmentRow* Korvanta2FootScreen::assignmentRow(PedalAssignmentDirection pedal) const
{
    // isHidden asks whether the section itself was hidden. isVisible would also be false while the
    // page or its controls are not on screen, and the rows would seem unsupported then.
    if (assignmentSection->isHidden())
        return nullptr;
    return pedal == PedalAssignmentDirection::left ? leftRow : rightRow;
}

QWidget* Korvanta2FootScreen::card() const { return scroll; }

// Show events come again whenever the page is hidden and shown, so a flag limits the reading to
// the first one.
void Korvanta2FootScreen::showEvent(QShowEvent* event)
{
    Korvanta2SettingsPage::showEvent(event);
    if (preloaded)
        return;
    // The chosen tiles' pictures are read before any choice, so a selection never waits for them.
    preloaded = true;
    for (PedalPlayingStyle style : { PedalPlayingStyle::hard, PedalPlayingStyle::medium, PedalPlayingStyle::soft })
        AssetPath::pixmap(PedalPlayingStyleContent::tileImage(style, true), devicePixelRatioF());
}

// Copies the models' state into the rows. Without a drum kit every row is given no selection, and
// without firmware the assignments stay hidden.
void Korvanta2FootScreen::refresh()
{
    heelPositionRow->setPosition(drumKit != nullptr ? drumKit->heelPosition() : std::nullopt);
    playingStyleRow->setStyle(drumKit != nullptr ? drumKit->playingStyle() : std::nullopt);
    leftRow->setItem(drumKit != nullptr ? drumKit->pedalAssignmentItem(PedalAssignmentDirection::left) : std::nullopt);
    rightRow->setItem(drumKit != nullptr ? drumKit->pedalAssignmentItem(PedalAssignmentDirection::right) : std::nullopt);
    assignmentSection->setVisible(firmware != nullptr && firmware->supportsPedalAssignments());
}

void Korvanta2FootScreen::refreshTexts(const AppLocalizations& texts)
{
    heading()->setText(texts.pedalSensorSetup());
    kickTitle->setText(texts.kickSetupTitle());
    heelPositionRow->setTexts(PedalHeelPositionContent::title(PedalHeelPosition::down, texts),
        PedalHeelPositionContent::title(PedalHeelPosition::up, texts));
    playingStyleRow->setTexts(texts);
}

void Korvanta2FootScreen::chooseHeel(PedalHeelPosition position)
{
    HapticFeedback::play(HapticFeedback::Kind::selection);
    // The model takes heel and style in one call; the one that was not chosen is passed as
    // nullopt.
    if (drumKit != nullptr)
        drumKit->sendKorvanta2PositionPosition(position, std::nullopt);
    // From wherever the heel is now, towards the new position.
    if (position == PedalHeelPosition::up)
        heel->forward();
    else
        heel->reverse();
    // Sets the row to what the model holds now, whether or not the call above made it signal a
    // change.
    refresh();
}

void Korvanta2FootScreen::chooseStyle(PedalPlayingStyle style)
{
    HapticFeedback::play(HapticFeedback::Kind::selection);
    if (drumKit != nullptr)
        drumKit->sendKorvanta2PositionPosition(std::nullopt, style);
}

void Korvanta2FootScreen::chooseAssignment(PedalAssignmentItem item, PedalAssignmentDirection pedal)
{
    HapticFeedback::play(HapticFeedback::Kind::selection);
    if (drumKit != nullptr)
        drumKit->sendPedalAssignment(item, pedal);
    refresh();
}

// The controls show when the foot has completed and hide on any other status, so starting the way
// back also takes the card away. On arrival the heel takes over the canvas, and moves up at once
// if the model says it is up. A dismissed foot ends the page only while closing.
void Korvanta2FootScreen::onFootStatus()
{
    const Tween::Status status = foot->status();
    setControlsVisible(status == Tween::Status::completed);
    if (status == Tween::Status::completed && !isClosing())
    {
        showingHeel = true;
        canvas()->update();
        if (drumKit != nullptr && drumKit->heelPosition() == PedalHeelPosition::up)
            heel->forward();
    }
    else if (status == Tween::Status::dismissed && isClosing())
        closingFinished();
}

// The link between the two ways back. A heel reaching 0 because the user chose down is ignored,
// since the page is not closing then. The flag is cleared before the foot starts, so the next
// repaint already draws the foot.
void Korvanta2FootScreen::onHeelStatus()
{
    if (isClosing() && heel->status() == Tween::Status::dismissed && showingHeel)
    {
        showingHeel = false;
        foot->reverse();
    }
}

// A heel at rest at 0 has no way back to run and would report no dismissed status, so the foot is
// started directly; this also turns round a foot still on its way in. Otherwise the heel goes
// first and onHeelStatus starts the foot. From a fully raised heel the two take 750 + 1700 = 2450
// ms.
void Korvanta2FootScreen::startClosing()
{
    if (heel->value() <= 0 && !heel->isRunning())
    {
        showingHeel = false;
        foot->reverse();
    }
    else
        heel->reverse();
}

// The flag turns on once the foot has reached 1 and off once the heel is back at 0, so the canvas
// changes hands at the end of one animation and the start of the other.
void Korvanta2FootScreen::paintCanvas(QPainter& painter)
{
    if (showingHeel)
        paintAnimation(painter, heelPainter, heel->value());
    else
        paintAnimation(painter, footPainter, foot->value());
}

void Korvanta2FootScreen::placeControls(QRect area)
{
    // The card starts a − 95 points down (280 in a window of 800 points or more) and takes the rest.
    const int top = area.top() + int(std::lround(scaledWidth() - 95));
    // QRect's bottom is the last row inside, hence the + 1. With a scaled width of 375 and an area
    // of 800 points from 0, the top is 375 − 95 = 280 and the height 799 + 1 − 280 = 520. An area
    // shorter than the offset gives a height of 0 instead of a negative one.
    controlsPanel()->setGeometry(area.left(), top, area.width(), std::max(0, area.bottom() + 1 - top));
}
