/*
 * Runs a hub whose picture swings back and forth until a page is chosen. A choice is held in
 * pending while the picture runs to its end and the page's animations load, then in opening while
 * the page is built and shown; the guard against a second choice and the handler that keeps the
 * swing going both read these two. The flags loading and overlayShown are turned into three fades
 * in one place, and the fades drive the painting and the bottom bar. The longer steps are
 * coroutines that check after a wait that the widget still exists.
 */
#include "Korvanta2ConfigScreen.h"

#include "DeviceInfoSheet.h"
#include "GestureControlSheet.h"
#include "services/analytics/AccountAnalytics.h"
#include "utils/LocalizationRefresh.h"
#include "utils/Scheduler.h"
#include "utils/SchedulerDelay.h"
#include "utils/SignalOrGone.h"
#include "utils/images/AssetPath.h"
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "utils/navigation/PageLife.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/painters/BatteryPainter.h"
#include "utils/painters/LocationIndicatorPainter.h"
#include "utils/painters/PositionIndicatorPainter.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/OpacityFade.h"
#include "widgets/animation/Tween.h"
#include "widgets/dialogs/OnboardingHelpButton.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/hardware/BatteryImage.h"
#include "widgets/hardware/DeviceInfoButton.h"
#include "widgets/hardware/HubPillButton.h"
#include "widgets/hardware/SensorPageCanvas.h"

#include <QCoroSignal>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>

using namespace std::chrono_literals;

namespace {

constexpr int barGap = 16;
constexpr int barMargin = 16;

// One short label on the picture: left picks between the texts for left and right, and at is the
// point handed to the painter in canvas coordinates.
struct Label
{
    bool left;
    QPointF at;
};
constexpr Label pictureLabels[] = { { true, { 88, 475 } }, { false, { 165, 435 } }, { true, { 275, 435 } }, { false, { 320, 328 } } };

} // namespace

QStringList Korvanta2ConfigScreen::assetsOf(ConfigScreenType type)
{
    switch (type)
    {
    // The order matters: Korvanta2FootScreen takes the front of the list for its heel painter and
    // the back for its foot painter, so swapping the two would play each in the other's place.
    case ConfigScreenType::foot:
        return { QStringLiteral("assets/images/hardware/korvanta-heel.zip"), QStringLiteral("assets/images/hardware/korvanta-foot.zip") };
    case ConfigScreenType::haptics: return { QStringLiteral("assets/images/hardware/korvanta-haptics.zip") };
    case ConfigScreenType::battery: break;
    }
    // Reached by the battery case, and by a value outside the enum, so every path returns a list.
    return { QStringLiteral("assets/images/hardware/korvanta-battery.zip") };
}

Korvanta2ConfigScreen::Korvanta2ConfigScreen(QWidget* parentContext, QWidget* parent)
    : QWidget(parent), sheetContext(parentContext)
{
    setObjectName(QStringLiteral("korvanta2ConfigScreen"));
    floatController = new Tween(floatingMs, this);
    // The starting states agree with what updateFades works out from the initial flags, loading
    // and overlayShown both true: picture and overlay hidden, bar shown. The constructor therefore
    // needs no call to it.
    pictureFade = new OpacityFade(100, false, this);
    overlayFade = new OpacityFade(pauseMs, false, this);
    barFade = new OpacityFade(pauseMs, true, this);

    pictureCanvas = new SensorPageCanvas([this](QPainter& painter) { paintPicture(painter); }, this);
    pictureCanvas->setObjectName(QStringLiteral("hubPicture"));
    connect(pictureCanvas, &SensorPageCanvas::tapped, this, &Korvanta2ConfigScreen::tapped);
    spinner = new TambrixProgressIndicator(48, TambrixProgressIndicator::Brightness::light, std::nullopt, pictureCanvas);

    infoButton = new DeviceInfoButton(this);
    infoButton->setObjectName(QStringLiteral("deviceInfoButton"));
    infoButton->setText(QStringLiteral("Korvanta"));
    connect(infoButton, &QAbstractButton::clicked, this, &Korvanta2ConfigScreen::openDeviceInfo);

    bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("hubBottomBar"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(barMargin, 0, barMargin, barMargin);
    row->setSpacing(barGap);
    const QSizeF batteryIcon = BatteryPainter::boxSize;
    batteryPill = new HubPillButton(batteryIcon, [](QPainter& painter, QRectF box) {
        BatteryImage::paintAt(painter, box.topLeft(), 0.9, true, false, QString(), 1.0);
    });
    batteryPill->setObjectName(QStringLiteral("batteryLevelButton"));
    connect(batteryPill, &QAbstractButton::clicked, this, [this] { startNavigateTo(ConfigScreenType::battery); });
    const QPixmap gestureIcon = AssetPath::pixmap(QStringLiteral("assets/images/hardware/gesture-control.png"), devicePixelRatioF());
    // The icon is captured by value because the button keeps this painter long after the
    // constructor's local pixmap is gone.
    gesturePill = new HubPillButton(QSizeF(20, 20), [gestureIcon](QPainter& painter, QRectF box) {
        // A pixmap's size counts its own pixels, the unit drawPixmap expects for the source
        // rectangle, so the whole icon lands in the 20-point box whatever its density.
        painter.drawPixmap(box, gestureIcon, QRectF(QPointF(0, 0), gestureIcon.size()));
    });
    gesturePill->setObjectName(QStringLiteral("gestureControlsButton"));
    connect(gesturePill, &QAbstractButton::clicked, this, &Korvanta2ConfigScreen::openGestureControls);
    // No stretch factors: each pill starts from its own content width and the two share what is left.
    row->addWidget(batteryPill);
    row->addWidget(gesturePill);
    row->addWidget(new OnboardingHelpButton(ElectronicKitHelpSource::bluetooth1), 0, Qt::AlignVCenter);
    barOpacity = new QGraphicsOpacityEffect(bar);
    // Off from the start because the bar begins fully shown; the handler of barFade switches it on
    // for the length of a fade.
    barOpacity->setEnabled(false);
    bar->setGraphicsEffect(barOpacity);

    // The empty qOverload picks the update without arguments, so whatever the signal carries is
    // dropped and the canvas simply repaints. Painting then reads the current values from the
    // tween and the fades.
    connect(floatController, &Tween::valueChanged, pictureCanvas, qOverload<>(&QWidget::update));
    connect(floatController, &Tween::statusChanged, this, &Korvanta2ConfigScreen::onControllerStatus);
    connect(pictureFade, &OpacityFade::changed, pictureCanvas, qOverload<>(&QWidget::update));
    connect(overlayFade, &OpacityFade::changed, pictureCanvas, qOverload<>(&QWidget::update));
    connect(barFade, &OpacityFade::changed, this, [this] {
        // The effect only while fading: offscreen grabs and plain painting skip it when fully shown.
        const double opacity = barFade->opacity();
        barOpacity->setEnabled(opacity < 1);
        barOpacity->setOpacity(opacity);
        bar->setVisible(opacity > 0);
    });
    LocalizationRefresh::install(this, [this] { refresh(); });

    floatController->forward();
    // Comes last because a QCoro task starts running inside the call, up to its first real wait,
    // and later uses the spinner, the fades and the bar made above. The returned task is dropped;
    // the coroutine carries on without it.
    loadFloatingPicture();
}

Korvanta2ConfigScreen::~Korvanta2ConfigScreen() = default;

double Korvanta2ConfigScreen::overlayOpacity() const { return overlayFade->opacity(); }

QCoro::Task<> Korvanta2ConfigScreen::loadFloatingPicture()
{
    // The coroutine can outlive the widget. The guard lives in the coroutine's own frame and turns
    // null when the widget is destroyed, so it is tested after each wait before a member is
    // touched.
    QPointer<Korvanta2ConfigScreen> alive(this);
    LottieLoader::Composition composition = co_await LottieLoader::shared().load(floatingAsset);
    if (!alive)
        co_return;
    floating.setComposition(std::move(composition));
    // The first frame of the picture is drawn before the labels join it.
    co_await SchedulerDelay { Scheduler::shared(), std::chrono::milliseconds(Tween::frameMs) };
    if (!alive)
        co_return;
    // The flag has to change before updateFades, which reads it to let the picture and the overlay
    // appear.
    loading = false;
    spinner->hide();
    updateFades();
}

// Keeps the picture swinging: completed at 1 sends it back, dismissed at 0 sends it forward again,
// 1700 ms being set for either way. While a choice is pending, completed does nothing, so the
// picture rests at its end for the page to take over. While a page is opening, no status moves it.
void Korvanta2ConfigScreen::onControllerStatus()
{
    if (opening)
        return;
    const Tween::Status status = floatController->status();
    if (status == Tween::Status::completed && !pending)
        floatController->reverse();
    else if (status == Tween::Status::dismissed)
        floatController->forward();
}

void Korvanta2ConfigScreen::tapped(QPointF canvasPoint)
{
    // The comparison is strict, so a tap at exactly 187.5 goes to the haptics page. The point is
    // in canvas coordinates, which keeps the split independent of the window's size.
    startNavigateTo(canvasPoint.x() > tapSplit ? ConfigScreenType::foot : ConfigScreenType::haptics);
}

void Korvanta2ConfigScreen::startNavigateTo(ConfigScreenType type)
{
    // One choice at a time: a second one while a page is prepared or open would leave neither to finish.
    if (pending || opening)
        return;
    prepareAndOpen(type);
}

QCoro::Task<> Korvanta2ConfigScreen::prepareAndOpen(ConfigScreenType type)
{
    QPointer<Korvanta2ConfigScreen> alive(this);
    // Set before the first wait, so startNavigateTo already turns away a second choice when this
    // call returns. It also has to precede the run to the end, or onControllerStatus would send
    // the picture back on completion.
    pending = type;
    setShowOverlay(false);
    // The picture may be on its way back at this moment; it is halted where it stands and then run
    // forward from there.
    floatController->stop();
    switch (type)
    {
    case ConfigScreenType::battery: AccountAnalytics::sendBatteryLevelTapped(); break;
    case ConfigScreenType::haptics: AccountAnalytics::sendStickSensorSetupTapped(); break;
    case ConfigScreenType::foot: AccountAnalytics::sendKneeSensorSetupTapped(); break;
    }
    // The page's animations load while the picture runs to its end.
    QStringList assets = assetsOf(type);
    // The load starts here and is awaited further down, so the choice waits for the longer of the
    // two and not for their sum: a load of 300 ms beside a run of 400 ms costs 400 ms.
    QCoro::Task<std::vector<LottieLoader::Composition>> loadingTask = LottieLoader::shared().loadAll(std::move(assets));
    // A picture already at 1 has no way left to run, so the wait for finished is skipped and just
    // the load is awaited.
    if (floatController->value() < 1)
    {
        // 425 ms is a quarter of the normal 1700 ms, so the picture hurries to its end after a
        // choice. navigateTo puts the normal duration back.
        floatController->setDuration(runToEndMs);
        floatController->forward();
        SignalOrGone ranToEnd(floatController, &Tween::finished);
        co_await ranToEnd.wait();
        if (!alive)
            co_return;
    }
    std::vector<LottieLoader::Composition> animations = co_await loadingTask;
    if (!alive)
        co_return;
    co_await navigateTo(std::move(animations));
}

QCoro::Task<> Korvanta2ConfigScreen::navigateTo(std::vector<LottieLoader::Composition> animations)
{
    QPointer<Korvanta2ConfigScreen> alive(this);
    floatController->setDuration(floatingMs);
    // The choice moves from pending to opening without a wait in between, so at no moment are both
    // empty and startNavigateTo cannot let another one in.
    opening = pending;
    pending.reset();
    // As long as the overlay's own fade of 300 ms, so labels and bar have time to go before the
    // page covers them.
    co_await SchedulerDelay { Scheduler::shared(), std::chrono::milliseconds(pauseMs) };
    if (!alive || !opening)
        co_return;
    QWidget* page = pageBuilder()(*opening, std::move(animations));
    // A builder may return null. Nothing is pushed then, but the steps below still run and the hub
    // takes choices again.
    if (page != nullptr)
    {
        PushOptions options;
        options.showModal = true;
        options.animated = false;
        // Resumes once the page has closed. The hub may have been destroyed in the meantime, hence
        // the check that follows.
        co_await TambrixNavigator::push(this, page, options);
        if (!alive)
            co_return;
    }
    // Must be cleared for the swing to go on: with opening still set, onControllerStatus would
    // ignore the end of the way back and the picture would stand still at 0.
    opening.reset();
    Scheduler::shared().schedule(std::chrono::milliseconds(pauseMs), this, [this] { setShowOverlay(true); });
    floatController->reverse();
}

void Korvanta2ConfigScreen::setShowOverlay(bool shown)
{
    overlayShown = shown;
    updateFades();
}

// The one place where the two flags become fades. The picture depends on loading alone, the
// overlay needs a loaded picture as well as overlayShown, and the bar follows overlayShown alone,
// so it can be used while the picture is still loading.
void Korvanta2ConfigScreen::updateFades()
{
    pictureFade->setVisible(!loading);
    overlayFade->setVisible(overlayShown && !loading);
    barFade->setVisible(overlayShown);
    // A faded bar takes no presses.
    bar->setAttribute(Qt::WA_TransparentForMouseEvents, !overlayShown);
}

void Korvanta2ConfigScreen::paintPicture(QPainter& painter)
{
    const double canvasWidth = pictureCanvas->cutSize().width();
    if (pictureFade->opacity() > 0)
    {
        painter.save();
        painter.setOpacity(pictureFade->opacity());
        // Without a composition the width falls back to 0, so the size of a missing picture is not
        // read.
        floating.paint(painter, floating.fittedToWidth(QPointF(0, SensorPageCanvas::animationTop), floating.composition() ? floating.composition()->size().width() : 0),
            floatController->value());
        painter.restore();
    }
    // Labels and callouts share one opacity. At 0 they are skipped altogether.
    const double overlay = overlayFade->opacity();
    if (overlay <= 0)
        return;
    for (const Label& label : pictureLabels)
        LocationIndicatorPainter::paint(painter, label.at, label.left ? leftShort : rightShort, overlay);
    PositionIndicatorPainter::paint(painter, PositionIndicatorItem::kneeSensor, kneeText, canvasWidth, overlay);
    PositionIndicatorPainter::paint(painter, PositionIndicatorItem::stickSensor, stickText, canvasWidth, overlay);
}

// The four picture texts are kept in members because paintPicture draws them itself on each
// repaint; unlike the two buttons they have no widget to hold them. The closing update brings new
// texts to the canvas.
void Korvanta2ConfigScreen::refresh()
{
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    leftShort = texts.leftShort();
    rightShort = texts.rightShort();
    stickText = texts.stickSensorSetup();
    kneeText = texts.kneeSensorSetup();
    batteryPill->setText(texts.batteryLevelTitle());
    gesturePill->setText(texts.gestureControlsTitle());
    pictureCanvas->update();
}

void Korvanta2ConfigScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeChildren();
}

void Korvanta2ConfigScreen::placeChildren()
{
    // The canvas gets its new geometry first, because the spinner's place is worked out below from
    // its cut size and transform. The centre is mapped from canvas to widget coordinates, then
    // moved by half the spinner's size.
    pictureCanvas->setGeometry(rect());
    const QSizeF cut = pictureCanvas->cutSize();
    const QPointF centre = pictureCanvas->transform().map(QPointF(cut.width() / 2, cut.height() / 2));
    spinner->move((centre - QPointF(spinner->width() / 2.0, spinner->height() / 2.0)).toPoint());
    infoButton->adjustSize();
    infoButton->move(8, 8);
    const int barHeight = bar->sizeHint().height();
    bar->setGeometry(0, height() - barHeight, width(), barHeight);
    // The canvas fills the whole widget and lies under both, so the bar and the button are kept on
    // top to be seen and to get their presses.
    bar->raise();
    infoButton->raise();
}

void Korvanta2ConfigScreen::openDeviceInfo()
{
    // The context is a QPointer, so a context destroyed while the hub lives reads as null and the
    // sheet opens from the hub instead.
    QWidget* context = sheetContext ? sheetContext.data() : this;
    ModalBottomSheetRoute::show(context, new DeviceInfoSheet, ModalBottomSheetRoute::fixedTransparent(DeviceInfoSheet::sheetSize));
}

void Korvanta2ConfigScreen::openGestureControls()
{
    AccountAnalytics::sendGestureControlsTapped();
    QWidget* context = sheetContext ? sheetContext.data() : this;
    ModalBottomSheetRoute::Options options;
    options.background = Qt::transparent;
    options.elevation = 0;
    ModalBottomSheetRoute::show(context, new GestureControlSheet, options);
}
