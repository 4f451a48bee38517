/*
 * Places pages side by side and moves them all from one fractional number, pagePosition. Dragging,
 * wheel scrolling and the glide all go through setPosition, which clamps the number, lays the
 * pages out and repaints the dots. A drag or wheel movement first stops a running glide and ends
 * by starting a new one to a whole page. The available height decides whether the pages show their
 * content at all.
 */
#include "SignedOutCarouselWidget.h"

#include "models/enums/SignedOutCarouselType.h"
#include "utils/AppLocalization.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/StyledText.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int glideMs = 300;
constexpr int compactWidth = 375;

} // namespace

SignedOutCarouselWidget::SignedOutCarouselWidget(QWidget* parent) : QWidget(parent), glide(new Tween(glideMs, this))
{
    setObjectName(QStringLiteral("signedOutCarousel"));
    setCursor(Qt::OpenHandCursor);
    const AppLocalizations& texts = AppLocalization::instance();
    const TextStyle titleStyle = Theme::text(Theme::TextRole::titleLarge);
    const TextStyle bodyStyle = Theme::text(Theme::TextRole::bodyMedium);
    // The array holds three pages and at() throws beyond that, so a larger type count needs a
    // larger array, and a wider indicator as well.
    for (int i = 0; i < signedOutCarouselTypeCount; ++i)
    {
        const auto type = static_cast<SignedOutCarouselType>(i);
        Page& page = pages.at(static_cast<size_t>(i));
        page.widget = new QWidget(this);
        // Lets presses and moves over a page reach the carousel, which handles the dragging.
        page.widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        page.image = new QLabel(page.widget);
        page.image->setAlignment(Qt::AlignCenter);
        // Only the path is stored here; layoutPages loads and scales the picture once the page's
        // size is known.
        page.image->setProperty("asset", SignedOutCarouselTypeExtension::image(type));
        page.title = new StyledText(SignedOutCarouselTypeExtension::title(type, texts), titleStyle, page.widget);
        page.title->setWordWrap(true);
        page.title->setAlignment(Qt::AlignHCenter);
        page.description = new StyledText(SignedOutCarouselTypeExtension::description(type, texts), bodyStyle, page.widget);
        page.description->setWordWrap(true);
        page.description->setAlignment(Qt::AlignHCenter);
    }
    // The tween supplies progress, which is eased and then mapped onto the stretch between the two
    // ends. Gliding from 0 to 2 with an eased value of 0.5 puts the position at 1.
    connect(glide, &Tween::valueChanged, this, [this](double value) {
        setPosition(glideFrom + (glideTo - glideFrom) * Curves::easeOut().valueForProgress(value));
    });
}

// Judged by the whole window's width, not the carousel's own.
bool SignedOutCarouselWidget::compact() const { return window()->width() <= compactWidth; }

int SignedOutCarouselWidget::pagesHeight() const
{
    // The space kept for the gap above the dots, the dots and the gap below: 48 in compact form,
    // otherwise 76. A height of 420 thus leaves 344 for the pages.
    const int below = compact() ? 16 + dotSize + 24 : 28 + dotSize + 40;
    return std::max(0, height() - below);
}

bool SignedOutCarouselWidget::pagesShowContent() const { return pagesHeight() >= minimumPageHeight; }

QRect SignedOutCarouselWidget::indicatorRect() const
{
    const int top = pagesHeight() + (compact() ? 16 : 28);
    // The dots start at 0, 16 and 32 and are 8 wide, which fills the indicator width of 40.
    return { (width() - indicatorWidth) / 2, top, indicatorWidth, dotSize };
}

void SignedOutCarouselWidget::setPosition(double position)
{
    // Keeps the position between the first and the last page, so a drag cannot pull past either
    // end.
    pagePosition = std::clamp(position, 0.0, double(signedOutCarouselTypeCount - 1));
    layoutPages();
    update();
}

void SignedOutCarouselWidget::animateToPage(int page)
{
    // Starts from wherever the pages are now, even between two pages. Both ends must be set before
    // the tween is reset, because a value change reads them.
    glideFrom = pagePosition;
    glideTo = std::clamp(page, 0, signedOutCarouselTypeCount - 1);
    glide->setValue(0);
    glide->forward();
}

void SignedOutCarouselWidget::resizeEvent(QResizeEvent*) { layoutPages(); }

void SignedOutCarouselWidget::layoutPages()
{
    const int w = width();
    const int h = pagesHeight();
    const bool show = pagesShowContent();
    const int imageGap = compact() ? 16 : 32;
    for (int i = 0; i < signedOutCarouselTypeCount; ++i)
    {
        Page& page = pages.at(static_cast<size_t>(i));
        // At position 0.5 and width 400, the first page sits at -200 and the second at 200.
        page.widget->setGeometry(qRound((i - pagePosition) * w), 0, w, h);
        page.image->setVisible(show);
        page.title->setVisible(show);
        page.description->setVisible(show);
        if (!show)
            continue;
        const int titleWidth = std::max(0, w - 32);
        const int bodyWidth = std::max(0, w - 80);
        const int titleHeight = page.title->heightForWidth(titleWidth);
        const int bodyHeight = page.description->heightForWidth(bodyWidth);
        // The picture gets what the gap and the texts leave. With a height of 344, a gap of 32, a
        // title of 28 and a description of 40, that is 344 - 32 - 28 - 16 - 40 = 228. Long texts
        // can shrink it to 0 but not below.
        const int imageHeight = std::max(0, h - imageGap - titleHeight - 16 - bodyHeight);
        page.image->setGeometry(0, 0, w, imageHeight);
        const QPixmap picture = AssetPath::pixmap(page.image->property("asset").toString(), devicePixelRatioF());
        const QSize logical = picture.deviceIndependentSize().toSize();
        // Scaled down to fit, never up.
        const QSize fitted = logical.width() <= w && logical.height() <= imageHeight
            ? logical
            : logical.scaled(QSize(w, imageHeight), Qt::KeepAspectRatio);
        const QSize pixels = fitted * devicePixelRatioF();
        // The check compares sizes only, so giving a page another asset would also require
        // resetting shownPixels.
        if (pixels != page.shownPixels)
        {
            QPixmap shown = picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // Tells the label that the pixmap is in device pixels; otherwise it would appear
            // enlarged on a high-density screen.
            shown.setDevicePixelRatio(devicePixelRatioF());
            page.image->setPixmap(shown);
            page.shownPixels = pixels;
        }
        page.title->setGeometry(16, imageHeight + imageGap, titleWidth, titleHeight);
        page.description->setGeometry(40, imageHeight + imageGap + titleHeight + 16, bodyWidth, bodyHeight);
    }
}

void SignedOutCarouselWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect indicator = indicatorRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (int i = 0; i < signedOutCarouselTypeCount; ++i)
        painter.drawEllipse(QRectF(indicator.left() + i * dotStep, indicator.top(), dotSize, dotSize));
    // Drawn last so that it covers the white dots. At position 1.5 its left edge is at 24, halfway
    // between the second and third.
    painter.setBrush(greyDot);
    painter.drawEllipse(QRectF(indicator.left() + greyDotLeft(), indicator.top(), dotSize, dotSize));
}

void SignedOutCarouselWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    // A glide left running would overwrite the dragged position at its next step.
    glide->stop();
    dragging = true;
    dragStartX = qRound(event->position().x());
    dragStartPosition = pagePosition;
    setCursor(Qt::ClosedHandCursor);
}

void SignedOutCarouselWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging || width() <= 0)
        return;
    // Moving left by a full width advances one page: 100 pixels left at width 400 adds 0.25. The
    // guard above keeps the division from a zero width.
    setPosition(dragStartPosition - (event->position().x() - dragStartX) / width());
}

void SignedOutCarouselWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging)
        return QWidget::mouseReleaseEvent(event);
    dragging = false;
    setCursor(Qt::OpenHandCursor);
    // A short flick is enough to turn the page in its direction.
    const double moved = pagePosition - dragStartPosition;
    int target = qRound(pagePosition);
    // Applies only when rounding would return to the starting page. A drag from 1 to 1.2 rounds to
    // 1 but moved 0.2, so the target becomes 2; a move of 0.1 glides back. An out-of-range target
    // is clamped by animateToPage.
    if (std::abs(moved) > 0.15 && target == qRound(dragStartPosition))
        target += moved > 0 ? 1 : -1;
    animateToPage(target);
}

void SignedOutCarouselWidget::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // Purely vertical scrolling goes to the base class, which ignores it so that a parent can
    // scroll.
    if (delta.x() == 0 || width() <= 0)
        return QWidget::wheelEvent(event);
    glide->stop();
    // A delta of 120 moves a quarter page. From page 0, a delta of -240 gives 0.5, which rounds to
    // page 1. Each event continues from the position the interrupted glide had reached.
    setPosition(pagePosition - delta.x() / 120.0 * 0.25);
    animateToPage(qRound(pagePosition));
    event->accept();
}
