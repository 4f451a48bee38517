/*
 * Shows an intro animation, then a knob that steps through the vibration strengths at each tap.
 * Three tweens share the work: one for the intro and the zoom of the canvas, one for the vibration
 * played after a tap, one for the knob. A tap moves the knob at once and sends the new strength to
 * the model, whose change signal leads to refresh; that corrects the knob only if it is not
 * already heading there. Closing runs the intro back and ends the page when it arrives.
 */
#include "Korvanta2HapticsScreen.h"

#include "models/classes/HapticsTypeContent.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/SharedModels.h"
#include "utils/HapticFeedback.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"
#include "widgets/dialogs/PopupColumn.h"
#include "widgets/hardware/HapticsKnob.h"
#include "widgets/hardware/SensorPageCanvas.h"

#include <QEasingCurve>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

Korvanta2HapticsScreen::Korvanta2HapticsScreen(LottieLoader::Composition intro, DrumKitModel* drumKit, QWidget* parent)
    : Korvanta2SettingsPage({ .heroTag = QStringLiteral("haptics settings") }, parent),
      model(drumKit != nullptr ? drumKit : SharedModels::find<DrumKitModel>())
{
    setObjectName(QStringLiteral("korvanta2HapticsScreen"));
    hapticsController = new Tween(introMs, this);
    vibration = new Tween(vibrationMs, this);
    // Not tied to a repaint of the canvas like the other two, because the canvas does not draw the
    // knob; the dial is handed this tween directly.
    knobController = new Tween(knobFullRangeMs, this);
    repaintOn(hapticsController);
    repaintOn(vibration);
    connect(hapticsController, &Tween::statusChanged, this, &Korvanta2HapticsScreen::onIntroStatus);
    connect(vibration, &Tween::statusChanged, this, &Korvanta2HapticsScreen::onVibrationStatus);

    // The knob with 8 points below it and its label over the dial's open bottom, 24 points, then Done.
    auto* knobArea = new QWidget;
    knobArea->setFixedHeight(105 + 8);
    auto* stack = new QGridLayout(knobArea);
    stack->setContentsMargins(0, 0, 0, 0);
    dial = new HapticsKnob(*knobController);
    dial->setObjectName(QStringLiteral("hapticsKnob"));
    connect(dial, &HapticsKnob::tapped, this, &Korvanta2HapticsScreen::tap);
    stack->addWidget(dial, 0, 0, Qt::AlignHCenter | Qt::AlignTop);
    const TextStyle style = Theme::text(Theme::TextRole::bodySmall).lighter();
    intensity = new QLabel;
    intensity->setObjectName(QStringLiteral("hapticsIntensity"));
    intensity->setFont(style.font());
    intensity->setStyleSheet(QStringLiteral("color: %1;").arg(style.color.name()));
    // The label shares the dial's grid cell and lies over it, so it lets presses through to the
    // dial below.
    intensity->setAttribute(Qt::WA_TransparentForMouseEvents);
    intensity->setProperty("mayOverlap", true); // it sits in the dial's open bottom
    stack->addWidget(intensity, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);
    // Inserted at the front, so the knob and its 24 points come before what the base page already
    // put into the controls.
    controls()->insertWidget(0, knobArea);
    controls()->insertSpacing(1, 24);

    if (model != nullptr)
        connect(model, &DrumKitModel::changed, this, &Korvanta2HapticsScreen::refresh);
    useAnimation(introPainter, std::move(intro), asset);
    hapticsController->forward();
    refresh();
}

Korvanta2HapticsScreen::~Korvanta2HapticsScreen() = default;

double Korvanta2HapticsScreen::zoom(double t, double a)
{
    return 1 + QEasingCurve(QEasingCurve::OutQuad).valueForProgress(std::clamp(t, 0.0, 1.0)) * (1 - a / 420);
}

// Turns a level into a knob position in quarters: neighbouring enum values lie 0.25 apart, and a
// value of 2 gives 0.5. No level counts as medium.
double Korvanta2HapticsScreen::knobTarget(std::optional<HapticsType> level)
{
    return static_cast<int>(level.value_or(HapticsType::medium)) / 4.0;
}

void Korvanta2HapticsScreen::refresh()
{
    const std::optional<HapticsType> level = model != nullptr ? model->hapticsStrength() : std::nullopt;
    const double target = knobTarget(level);
    const double distance = std::abs(target - knobController->value());
    // A move already under way to the same target is left alone, so repeated change signals do not
    // restart it. A different target redirects the knob even in mid-move.
    if (distance > 0 && !(knobController->isRunning() && target == knobHeading))
        moveKnob(target);
    if (LocalizationRefresh::available(this))
        dial->setLabel(HapticsTypeContent::name(level.value_or(HapticsType::medium), localizations()));
}

void Korvanta2HapticsScreen::moveKnob(double target)
{
    // Linear at the pace of the full range in 300 ms: 75 ms a level.
    knobHeading = target;
    // The time follows from the distance still to go, so the speed is the same for a redirected
    // knob: from 0.25 to 0.75 it takes 0.5 × 300 = 150 ms.
    knobController->animateTo(target, int(std::lround(std::abs(target - knobController->value()) * knobFullRangeMs)));
}

void Korvanta2HapticsScreen::refreshTexts(const AppLocalizations& texts)
{
    heading()->setText(texts.drumStickSetup());
    intensity->setText(texts.hapticsIntensity());
    refresh();
}

// The next level is counted from the model's strength, not from where the knob stands, so a tap
// during a move is still based on a real level.
void Korvanta2HapticsScreen::tap()
{
    const HapticsType current = model != nullptr ? model->hapticsStrength().value_or(HapticsType::medium) : HapticsType::medium;
    const HapticsType next = HapticsTypeContent::next(current);
    moveKnob(knobTarget(next));
    if (next != HapticsType::off)
    {
        // Back to 0 first, so a vibration still playing from the tap before starts over.
        vibration->setValue(0);
        vibration->forward();
    }
    if (const std::optional<QString> asset = HapticsTypeContent::vibrationAsset(next))
    {
        // Each load takes a new number. If a second tap raises the counter to 2 while load 1 is
        // under way, load 1 finds 2 on its return and drops its picture.
        const int load = ++vibrationLoad;
        QPointer<Korvanta2HapticsScreen> alive(this);
        // The page, path and number are parameters and not captures: parameters are copied into
        // the coroutine's frame, while captures would die with this temporary lambda at the end of
        // the statement, before the load returns.
        [](QPointer<Korvanta2HapticsScreen> page, QString path, int load) -> QCoro::Task<> {
            LottieLoader::Composition composition = co_await LottieLoader::shared().load(path);
            // Only the latest tap's animation, and only while its vibration is still playing.
            if (!page || page->vibrationLoad != load || !page->vibration->isRunning())
                co_return;
            page->vibrationPainter.setComposition(std::move(composition));
            page->canvas()->update();
        }(alive, *asset, load);
    }
    switch (next)
    {
    case HapticsType::low: HapticFeedback::play(HapticFeedback::Kind::lightImpact); break;
    case HapticsType::medium: HapticFeedback::play(HapticFeedback::Kind::mediumImpact); break;
    case HapticsType::high: HapticFeedback::play(HapticFeedback::Kind::heavyImpact); break;
    case HapticsType::off: break;
    }
    // Sent after the knob has its new heading, so a change signal carrying this same level finds
    // the move under way and leaves it alone.
    if (model != nullptr)
        model->sendHaptics(next);
}

// The controls are up only while the intro stands completed, so they hide as soon as it runs back.
// Reaching the start closes the page only when closing was asked for.
void Korvanta2HapticsScreen::onIntroStatus()
{
    setControlsVisible(hapticsController->status() == Tween::Status::completed);
    if (isClosing() && hapticsController->status() == Tween::Status::dismissed)
        closingFinished();
}

void Korvanta2HapticsScreen::onVibrationStatus()
{
    if (vibration->status() != Tween::Status::completed)
        return;
    vibration->setValue(0);
    // Without a vibration picture paintCanvas falls back to the intro, which stands at its last
    // frame.
    vibrationPainter.setComposition(nullptr);
    canvas()->update();
}

void Korvanta2HapticsScreen::startClosing() { hapticsController->reverse(); }

// Moving to the centre, scaling and moving back keeps the middle of the canvas in place: at 1.1, a
// point 100 to its right lands 110 to its right. Both pictures are drawn under the same zoom, so
// changing between them does not alter the scale. Until a vibration picture has loaded, the intro
// keeps being drawn.
void Korvanta2HapticsScreen::paintCanvas(QPainter& painter)
{
    const double scale = zoom(hapticsController->value(), scaledWidth());
    const QPointF centre(SensorPageCanvas::canvasWidth / 2, SensorPageCanvas::canvasHeight / 2);
    painter.save();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
    if (vibrationPainter.composition())
        paintAnimation(painter, vibrationPainter, vibration->value());
    else
        paintAnimation(painter, introPainter, hapticsController->value());
    painter.restore();
}
