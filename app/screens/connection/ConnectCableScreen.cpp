/*
 * Walks the user through connecting a drum module by cable while asking the engine for devices in
 * the background. The first show starts Bluetooth discovery and a poll that reschedules itself;
 * the destructor stops both. The continue button just swaps the picture for the searching view, as
 * polling is already running by then. The picture's size is worked out anew whenever the page or
 * the scroll area's viewport changes size.
 */
#include "ConnectCableScreen.h"

#include "ConnectionPages.h"
#include "services/TambrixInteropSender.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "utils/images/AssetPath.h"
#include "widgets/connection/CableSearchingWidget.h"
#include "widgets/elements/TambrixButton.h"

#include <algorithm>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

ConnectCableScreen::ConnectCableScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("connectCableScreen"));
    scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->installEventFilter(this); // the picture follows the column's width
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 16, 24, 24);
    column->setSpacing(12);

    title = ConnectionPages::label(QString(), Theme::TextRole::titleMedium, content);
    title->setObjectName(QStringLiteral("cableTitle"));
    QFont lighter = title->font();
    // One step lighter than the theme's title, but not below 100: a weight of 500 becomes 400,
    // while 100 stays 100.
    lighter.setWeight(static_cast<QFont::Weight>(std::max(100, lighter.weight() - 100)));
    title->setFont(lighter);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);
    body = ConnectionPages::label(QString(), Theme::TextRole::bodyLarge, content);
    body->setObjectName(QStringLiteral("cableBody"));
    body->setAlignment(Qt::AlignHCenter);
    column->addWidget(body);

    cablePicture = new QLabel(content);
    cablePicture->setObjectName(QStringLiteral("cablePicture"));
    cablePicture->setAlignment(Qt::AlignCenter);
    // The width is ignored so that a wide pixmap cannot stretch the column; the height is set by
    // layoutPicture().
    cablePicture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // A missing picture leaves its place empty.
    cableImage = AssetPath::pixmap(QStringLiteral("assets/images/onboarding/onboarding-usb.jpg"), devicePixelRatioF());
    column->addWidget(cablePicture);
    next = new TambrixButton({ .style = TambrixButtonStyle::primary, }, content);
    next->setObjectName(QStringLiteral("cableContinue"));
    next->setOnPressed([this] { startSearching(); });
    column->addWidget(next);
    searchingWidget = new CableSearchingWidget(content);
    searchingWidget->hide();
    column->addWidget(searchingWidget);
    column->addStretch(1);
    scroll->setWidget(content);

    frame = ConnectionPages::closableFrame(this, scroll);
    // refreshTexts() writes to the frame, both labels and the button, so this waits until they all
    // exist.
    LocalizationRefresh::install(this, [this] { refreshTexts(); });
}

void ConnectCableScreen::refreshTexts()
{
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    frame->setTitle(texts.allDevicesTitle());
    frame->setTrailingText(texts.helpButtonTitle());
    title->setText(texts.connectDrumModule());
    body->setText(texts.usbTitle() + QStringLiteral(" ") + texts.usbComputerDescription());
    next->setTitle(texts.continueButton());
}

ConnectCableScreen::~ConnectCableScreen()
{
    // A page that was never shown started neither discovery nor a timer, so there is nothing to
    // stop.
    if (!started)
        return;
    ConnectionPages::engine().stopBluetoothDiscovery();
    if (pollTimer != 0)
        Scheduler::shared().cancel(pollTimer);
}

void ConnectCableScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again each time the page is hidden and shown. Without the flag each would
    // start another chain of polls, and the destructor could cancel just the latest.
    if (started)
        return;
    started = true;
    ConnectionPages::engine().startBluetoothDiscovery();
    pollTimer = Scheduler::shared().schedule(std::chrono::milliseconds(pollMs), this, [this] { poll(); });
}

void ConnectCableScreen::poll()
{
    TambrixInteropSender& sender = ConnectionPages::engine();
    sender.performHandshake();
    sender.requestSensors();
    // Each poll schedules the next, so one is pending at a time, and pollTimer is renewed so that
    // the destructor cancels that one and not one that has already run.
    pollTimer = Scheduler::shared().schedule(std::chrono::milliseconds(pollMs), this, [this] { poll(); });
}

void ConnectCableScreen::startSearching()
{
    isSearching = true;
    cablePicture->hide();
    next->hide();
    searchingWidget->show();
    // The visible content has changed, so the sizes are worked out again.
    layoutPicture();
}

void ConnectCableScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPicture();
}

bool ConnectCableScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport can change width without the page doing so, for example when the vertical
    // scroll bar appears, so resizeEvent() alone would miss it. The event is watched, not
    // consumed.
    if (watched == scroll->viewport() && event->type() == QEvent::Resize)
        layoutPicture();
    return QWidget::eventFilter(watched, event);
}

void ConnectCableScreen::layoutPicture()
{
    if (cablePicture == nullptr || searchingWidget == nullptr)
        return; // still being built
    // Fitted to the column's width inside a box of the page's aspect ratio (width over height).
    const int pictureWidth = std::clamp(scroll->viewport()->width() - 48, 1, widestPicture);
    // The 48 taken off is the column's left and right margins, 24 each. A viewport of 400 gives a
    // width of 352, if the upper limit allows it, and an aspect of 1.6 then gives a height of 220.
    // A viewport of 40 would give -8 and is raised to 1.
    cablePicture->setFixedHeight(static_cast<int>(pictureWidth / pictureAspect(width())));
    if (!cableImage.isNull())
    {
        // Scaled in device pixels: a width of 352 at a ratio of 2 makes 704 pixels, which the
        // ratio set next shows as 352 again. Starting from the kept full image each time stops
        // repeated resizes from blurring the picture.
        QPixmap fitted = cableImage.scaledToWidth(static_cast<int>(pictureWidth * cableImage.devicePixelRatio()), Qt::SmoothTransformation);
        fitted.setDevicePixelRatio(cableImage.devicePixelRatio());
        cablePicture->setPixmap(fitted);
    }
    searchingWidget->setFixedHeight(CableSearchingWidget::heightFor(width()));
}
