/*
 * Builds the common skeleton of a settings page and runs its two-step closing. Resize and layout
 * events of the body lead to layoutBody(), which places the controls first and then fits the
 * picture and heading to them. requestClose() has the subclass start its animation, and the
 * subclass's call to closingFinished() takes the page off the navigator. Painting, texts and the
 * closing animation come from the subclass through virtual methods.
 */
#include "Korvanta2SettingsPage.h"

#include "SensorPageCanvas.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageLife.h"
#include "utils/painters/LottiePainter.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/animation/OpacityFade.h"
#include "widgets/animation/Tween.h"
#include "widgets/dialogs/PopupColumn.h"
#include "widgets/elements/TambrixButton.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr int topGap = 34;
constexpr int bottomGap = 16;
} // namespace

Korvanta2SettingsPage::Korvanta2SettingsPage(Frame frame, QWidget* parent) : QWidget(parent), pictureAboveControls(frame.pictureAboveControls)
{
    body = new QWidget;
    // The body has no layout of its own, since the heading and controls may overlap the picture;
    // its events are watched so that layoutBody() can place them by hand.
    body->installEventFilter(this);
    // Wrapped in a lambda that runs at paint time, when the subclass that implements paintCanvas()
    // has been constructed.
    stage = new SensorPageCanvas([this](QPainter& painter) { paintCanvas(painter); }, body);
    stage->setFitsHeight(frame.pictureAboveControls);
    stage->setObjectName(QStringLiteral("sensorPageStage"));
    headingLabel = PopupColumn::styledLabel(QString(), Theme::TextRole::titleMedium, body);
    headingLabel->setAlignment(Qt::AlignCenter);
    headingLabel->setObjectName(QStringLiteral("sensorPageHeading"));

    controlPanel = new QWidget(body);
    controlPanel->setObjectName(QStringLiteral("sensorPageControls"));
    controlColumn = new QVBoxLayout(controlPanel);
    controlColumn->setContentsMargins(0, 0, 0, 0);
    controlColumn->setSpacing(0);
    done = new TambrixButton({ .style = TambrixButtonStyle::primary, .size = TambrixButtonSize::regular, .onPressed = [this] { requestClose(); } });
    done->setObjectName(QStringLiteral("sensorPageDone"));
    // The frame's width is that of the button without its shadow, so the margin is added on both
    // sides.
    done->setFixedWidth(frame.doneWidth + 2 * TambrixButton::shadowMargin);
    // The page's own controls go in above it.
    controlColumn->addWidget(done, 0, Qt::AlignHCenter);

    PageScaffold::Options options;
    options.title = QString();
    options.heroTag = frame.heroTag;
    options.automaticallyImplyLeading = frame.impliedBack;
    options.backgroundColor = Theme::background;
    options.child = body;
    page = new PageScaffold(options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    controlsFade = new OpacityFade(300, frame.controlsShownAtStart, this);
    controlsEffect = new QGraphicsOpacityEffect(controlPanel);
    controlsEffect->setOpacity(controlsFade->opacity());
    controlsEffect->setEnabled(!frame.controlsShownAtStart);
    controlPanel->setGraphicsEffect(controlsEffect);
    // The starting state is set by hand; the handler below takes over with the first change. At
    // opacity 0.4 the panel is visible with the effect on, at 1 the effect is off, at 0 the panel
    // is hidden.
    controlPanel->setVisible(frame.controlsShownAtStart);
    controlPanel->setAttribute(Qt::WA_TransparentForMouseEvents, !frame.controlsShownAtStart);
    connect(controlsFade, &OpacityFade::changed, this, [this] {
        // The effect only while fading: a fully shown panel paints (and is grabbed) as it is.
        const double opacity = controlsFade->opacity();
        controlsEffect->setEnabled(opacity < 1);
        controlsEffect->setOpacity(opacity);
        controlPanel->setVisible(opacity > 0);
    });

    Navigator::setBackRequestHandler(this, [this] { requestClose(); });
    LocalizationRefresh::install(this, [this] { refresh(); });
}

// The animation's box ends at −130 + 856 = 726, exactly the bottom of the canvas.
void Korvanta2SettingsPage::paintAnimation(QPainter& painter, LottiePainter& animation, double value)
{
    animation.paint(painter,
        QRectF(0, SensorPageCanvas::animationTop, SensorPageCanvas::canvasWidth, SensorPageCanvas::animationHeight), value);
}

void Korvanta2SettingsPage::requestClose()
{
    if (!closing)
    {
        // Set before the call, so that an animation which ends at once and calls closingFinished()
        // from inside startClosing() is not turned away there. It is never reset, so
        // startClosing() runs at most once for a page.
        closing = true;
        startClosing();
        return;
    }
    if (closable)
        closeNow();
}

void Korvanta2SettingsPage::closingFinished()
{
    // Ignores an animation that ends without a close request, or after the page has already left
    // its navigator.
    if (!closing || !isShown())
        return;
    // Stays set, so if the page is still there after closeNow(), the next request tries again
    // directly.
    closable = true;
    closeNow();
}

void Korvanta2SettingsPage::setControlsVisible(bool visible)
{
    controlsFade->setVisible(visible);
    // Switches at once while the opacity takes its time: controls fading out stop taking presses
    // immediately, and controls fading in take them from the start.
    controlPanel->setAttribute(Qt::WA_TransparentForMouseEvents, !visible);
}

double Korvanta2SettingsPage::controlsOpacity() const { return controlsFade->opacity(); }

void Korvanta2SettingsPage::closeNow()
{
    if (Navigator* navigator = Navigator::of(parentWidget()); navigator != nullptr && navigator->holds(this))
        navigator->popWithoutAsking();
}

bool Korvanta2SettingsPage::isShown() const
{
    const Navigator* navigator = Navigator::of(parentWidget());
    return navigator != nullptr && navigator->holds(this);
}

void Korvanta2SettingsPage::useAnimation(LottiePainter& animation, LottieLoader::Composition given, const QString& asset,
    std::function<void()> then)
{
    // Here `then` runs before this method returns; on the loading path below it can run later, so
    // callers must cope with both.
    if (given)
    {
        animation.setComposition(std::move(given));
        if (then)
            then();
        return;
    }
    QPointer<Korvanta2SettingsPage> alive(this);
    // Everything is passed as a parameter and nothing captured: parameters are kept in the
    // coroutine's frame, while captures would die with this temporary lambda at the end of the
    // statement. The target is a bare pointer guarded only by the check on the page, so the
    // painter must live as long as the page does.
    [](QPointer<Korvanta2SettingsPage> page, LottiePainter* target, QString path, std::function<void()> done) -> QCoro::Task<> {
        LottieLoader::Composition loaded = co_await LottieLoader::shared().load(path);
        if (!page)
            co_return;
        target->setComposition(std::move(loaded));
        page->stage->update();
        if (done)
            done();
    }(alive, &animation, asset, std::move(then));
}

void Korvanta2SettingsPage::repaintOn(Tween* controller)
{
    // With the canvas as receiver, the connection ends when either object is destroyed.
    connect(controller, &Tween::valueChanged, stage, qOverload<>(&QWidget::update));
}

double Korvanta2SettingsPage::scaledWidth() const { return SensorPageCanvas::scaledWidth(window()->height()); }

void Korvanta2SettingsPage::placeControls(QRect area)
{
    const int height = controlPanel->sizeHint().height();
    // QRect::bottom() is the last row inside, hence the + 1. An area from 34 with height 600 ends
    // at 634, so a panel 100 high starts at 634 − 16 − 100 = 518.
    controlPanel->setGeometry(area.left(), area.bottom() + 1 - bottomGap - height, area.width(), height);
}

bool Korvanta2SettingsPage::eventFilter(QObject* watched, QEvent* event)
{
    // LayoutRequest arrives when a child's size hint changes. The event is not swallowed, so the
    // body still handles it itself.
    if (watched == body && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        layoutBody();
    return QWidget::eventFilter(watched, event);
}

void Korvanta2SettingsPage::layoutBody()
{
    const QRect area(0, topGap, body->width(), std::max(0, body->height() - topGap));
    // Must come first, because the picture's lower edge is read from the panel's geometry.
    placeControls(area);
    // With pictureAboveControls, a panel at 518 makes 517 the picture's last row; a panel reaching
    // above the area leaves the picture a height of 0, not a negative one.
    QRect stageArea = area;
    if (pictureAboveControls)
        stageArea.setBottom(std::max(area.top(), controlPanel->geometry().top()) - 1);
    stage->setGeometry(stageArea);
    headingLabel->setGeometry(0, topGap, body->width(), headingLabel->sizeHint().height());
    // Stacks the heading over the picture and the controls over both.
    headingLabel->raise();
    controlPanel->raise();
}

void Korvanta2SettingsPage::refresh()
{
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    page->setTitle(texts.myDevicesTitle());
    done->setTitle(texts.doneTitle());
    refreshTexts(texts);
    // New texts can change the heights of the heading and the panel.
    layoutBody();
}
