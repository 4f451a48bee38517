#include "OnboardingSheetWidget.h"

#include "OnboardingLayout.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor nearWhite(0xFFFCFCFC);
constexpr int cardRadius = 24;
constexpr int bottomCardRadius = 20;
constexpr int stripHeight = 16;

// The card and the bottom card draw their own rounded fill; their children are clipped to it by a mask.
class RoundedSurface : public QWidget
{
public:
    RoundedSurface(int radius, bool topOnly, QWidget* parent) : QWidget(parent), radius(radius), topOnly(topOnly) {}

    QPainterPath shape() const
    {
        QPainterPath path;
        const QRectF area = rect();
        if (!topOnly)
        {
            path.addRoundedRect(area, radius, radius);
            return path;
        }
        // One outline, not a union of overlapping shapes: the mask's polygon is filled odd-even, where
        // overlapping parts would cancel out and hide the children there.
        const double diameter = 2.0 * radius;
        path.moveTo(area.bottomLeft());
        path.lineTo(area.left(), area.top() + radius);
        path.arcTo(QRectF(area.left(), area.top(), diameter, diameter), 180, -90);
        path.lineTo(area.right() - radius, area.top());
        path.arcTo(QRectF(area.right() - diameter, area.top(), diameter, diameter), 90, -90);
        path.lineTo(area.bottomRight());
        path.closeSubpath();
        return path;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape(), nearWhite);
    }
    void resizeEvent(QResizeEvent*) override { setMask(QRegion(shape().toFillPolygon().toPolygon())); }

private:
    int radius;
    bool topOnly;
};

// Casts the card's soft shadow, drawn once per size: the card's pages repaint often (a playing clip repaints
// every frame), and a blur effect under them would be worked out again each time.
class ShadowCaster : public QWidget
{
public:
    static constexpr int spread = 24; // how far the shadow reaches beyond the card
    static constexpr int drop = 8;

    explicit ShadowCaster(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (cached.size() != size() * devicePixelRatioF())
            cached = paintShadow();
        QPainter painter(this);
        painter.drawPixmap(0, 0, cached);
    }

private:
    QPixmap paintShadow() const
    {
        QPixmap shadow(size() * devicePixelRatioF());
        shadow.setDevicePixelRatio(devicePixelRatioF());
        shadow.fill(Qt::transparent);
        QPainter painter(&shadow);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Layers that grow and fade outwards give the soft edge.
        const QRectF card = QRectF(rect()).adjusted(spread, spread + drop, -spread, -spread + drop);
        for (int layer = spread; layer > 0; --layer)
        {
            painter.setBrush(QColor(0, 0, 0, 3));
            painter.drawRoundedRect(card.adjusted(-layer, -layer, layer, layer), cardRadius + layer, cardRadius + layer);
        }
        return shadow;
    }

    QPixmap cached;
};

} // namespace

OnboardingSheetWidget::OnboardingSheetWidget(Options given, QWidget* parent)
    : QWidget(parent), options(given)
{
    setObjectName("onboardingSheet");
    // The shadow sits on a holder so the card's own mask does not cut it off.
    shadowHolder = new ShadowCaster(this);
    shadowHolder->setObjectName("onboardingCardShadow");
    // Its blur spreads around the card; where the card fills the window the window's edge ends the shadow.
    shadowHolder->setProperty("mayOverhang", true);

    cardWidget = new RoundedSurface(cardRadius, false, this);
    cardWidget->setObjectName("onboardingCard");

    if (options.media != nullptr)
        options.media->setParent(cardWidget);

    scroll = new QScrollArea(cardWidget);
    scroll->setObjectName("onboardingScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet("QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }");
    // Only the bottom card takes the pointer, so the media area stays usable where the spacer covers it.
    scroll->viewport()->setAutoFillBackground(false);

    column = new QWidget;
    column->setObjectName("onboardingColumn");
    column->setAttribute(Qt::WA_TranslucentBackground);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    spacer = new QWidget(column);
    spacer->setObjectName("onboardingSpacer");
    spacer->setAttribute(Qt::WA_TransparentForMouseEvents);
    columnLayout->addWidget(spacer);
    bottom = new RoundedSurface(bottomCardRadius, true, column);
    bottom->setObjectName("onboardingBottomCard");
    bottom->setMaximumWidth(OnboardingLayout::bottomCardMaxWidth);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    if (options.content != nullptr)
        bottomLayout->addWidget(options.content);
    columnLayout->addWidget(bottom, 0, Qt::AlignHCenter);
    scroll->setWidget(column);
    column->installEventFilter(this);
    bottom->installEventFilter(this);
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &OnboardingSheetWidget::maskScroll);

    if (options.overlay != nullptr)
    {
        options.overlay->setParent(cardWidget);
        options.overlay->raise();
    }
    place();
}

int OnboardingSheetWidget::bottomCardMinHeight() const
{
    return OnboardingLayout::bottomCardMinHeight(options.tallContent, OnboardingLayout::isCompact(this));
}

void OnboardingSheetWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintPageBackground(painter, size());
}

void OnboardingSheetWidget::paintPageBackground(QPainter& painter, QSize size)
{
    const int width = size.width();
    const int height = size.height();
    painter.fillRect(QRect(QPoint(), size), Theme::background);
    // Our own background picture when the build has one; the plain page grey otherwise.
    static const QPixmap pattern(AssetPath::resource(QStringLiteral("assets/images/onboarding/onboarding-background.png")));
    if (!pattern.isNull())
    {
        // Scaled once for each page height: a smooth scale at every paint held the window for tens of
        // milliseconds, the scaler's parts waiting on Qt's thread pool.
        const QString key = QStringLiteral("onboarding-background@%1").arg(height);
        QPixmap scaled;
        if (!QPixmapCache::find(key, &scaled))
        {
            scaled = pattern.scaledToHeight(height, Qt::SmoothTransformation);
            QPixmapCache::insert(key, scaled);
        }
        painter.drawTiledPixmap(QRect(0, 0, width, height), scaled);
    }
    painter.fillRect(QRect(0, (height - stripHeight) / 2, width, stripHeight), Theme::background);
}

bool OnboardingSheetWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
        maskScroll();
    return QWidget::eventFilter(watched, event);
}

void OnboardingSheetWidget::resizeEvent(QResizeEvent*) { place(); }

void OnboardingSheetWidget::showEvent(QShowEvent*)
{
    place();
    if (options.reverseScroll && !scrolledToEnd)
    {
        scrolledToEnd = true;
        // After the layout has settled, so the far end is known.
        QTimer::singleShot(0, this, [this] {
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
            maskScroll();
        });
    }
}

void OnboardingSheetWidget::place()
{
    const QSize cardSize(std::min(width(), OnboardingLayout::cardMaxWidth), std::min(height(), OnboardingLayout::cardMaxHeight));
    const QRect cardRect(QPoint((width() - cardSize.width()) / 2, (height() - cardSize.height()) / 2), cardSize);
    cardWidget->setGeometry(cardRect);
    shadowHolder->setGeometry(cardRect.adjusted(-ShadowCaster::spread, -ShadowCaster::spread, ShadowCaster::spread,
                                                ShadowCaster::spread));
    shadowHolder->lower();

    const int cardHeight = cardSize.height();
    const int minBottom = bottomCardMinHeight();
    // The bottom card's rounded top may lie over the media's lower edge, no more: a tall bottom card would
    // cover the middle of a picture fitted into the full media height.
    if (options.media != nullptr)
        options.media->setGeometry(0, 0, cardSize.width(),
            std::min(OnboardingLayout::mediaHeight, std::max(0, cardHeight - minBottom) + bottomCardRadius));
    scroll->setGeometry(0, 0, cardSize.width(), cardHeight);
    spacer->setFixedHeight(std::max(0, cardHeight - minBottom));
    bottom->setMinimumHeight(minBottom);
    bottom->setFixedWidth(std::min(cardSize.width(), OnboardingLayout::bottomCardMaxWidth));
    maskScroll();
    if (options.overlay != nullptr)
    {
        // No window inset on the desktop: the safe area is the whole card.
        options.overlay->setGeometry(0, 0, cardSize.width(), cardHeight);
        options.overlay->raise();
    }
}

void OnboardingSheetWidget::maskScroll()
{
    // The scroll view lies over the media area; only where the bottom card is does it take the pointer, so
    // the media's own controls stay reachable.
    if (!bottom->isVisible())
        return; // not laid out yet: the whole view stays unmasked
    const QRect visible = QRect(bottom->mapTo(scroll, QPoint(0, 0)), bottom->size()).intersected(scroll->rect());
    if (visible.isEmpty())
        scroll->clearMask();
    else
        scroll->setMask(QRegion(visible));
}
