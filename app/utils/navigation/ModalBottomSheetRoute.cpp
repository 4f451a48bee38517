/*
 * Shows a page as a sheet at the bottom of the stage. buildPage wraps the page in a face;
 * pageGeometry takes the resting rectangle and shifts it down by the part of the animation still
 * to run. paintStage draws the shadow around wherever the page stands at that moment, from a
 * picture kept between frames.
 */
#include "ModalBottomSheetRoute.h"

#include "Navigator.h"
#include "PageSizing.h"
#include "RoundedFace.h"
#include "utils/painters/BoxShadow.h"
#include "widgets/animation/Tween.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Room around the sheet in the shadow's picture, enough for the widest blur.
constexpr int shadowMargin = 32;

// The three soft shadows of a surface raised by `elevation` points, scaled from those of a raise of 8.
std::array<BoxShadow, 3> shadowsOf(int elevation)
{
    // Dividing by 8.0 keeps fractions: an elevation of 4 gives 0.5, and the first shadow's offset
    // becomes 2.5.
    const qreal k = elevation / 8.0;
    return { {
        { QColor(0, 0, 0, 0x33), QPointF(0, 5 * k), 10 * k },
        { QColor(0, 0, 0, 0x24), QPointF(0, 8 * k), 20 * k },
        { QColor(0, 0, 0, 0x1F), QPointF(0, 3 * k), 28 * k },
    } };
}

} // namespace

ModalBottomSheetRoute::ModalBottomSheetRoute(QWidget* page, Options options) : options(options), contentWidget(page) {}

ModalBottomSheetRoute::~ModalBottomSheetRoute()
{
    // Until buildPage has run, the page belongs to this route and must be deleted here. After that
    // it is a child of the face, through the layout.
    if (!installed)
        delete contentWidget.data();
}

QCoro::Task<> ModalBottomSheetRoute::show(QWidget* context, QWidget* page, const Options& options)
{
    Navigator* navigator = Navigator::of(context);
    if (navigator == nullptr)
    {
        qWarning("ModalBottomSheetRoute::show: no navigator above the context");
        delete page;
        co_return;
    }
    QPointer<Route> route = new ModalBottomSheetRoute(page, options);
    navigator->push(route);
    co_await route->closed();
}

ModalBottomSheetRoute::Options ModalBottomSheetRoute::fixedTransparent(QSize size)
{
    Options fixed;
    // Equal limits make restingGeometry settle on exactly this width, unless the stage is
    // narrower.
    fixed.background = Qt::transparent;
    fixed.minSize = size;
    fixed.maxSize = size;
    return fixed;
}

QWidget* ModalBottomSheetRoute::buildPage(QWidget* stage)
{
    installed = true;
    auto* face = new RoundedFace(options.background, options.topRadius, RoundedClipEffect::Corners::top, stage);
    auto* layout = new QVBoxLayout(face);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!contentWidget.isNull())
    {
        face->adopt(contentWidget);
        layout->addWidget(contentWidget);
    }
    return face;
}

QRect ModalBottomSheetRoute::pageGeometry(const QRect& stage, const QWidget&) const
{
    QRect sheet = restingGeometry(stage);
    // Without an animation the sheet counts as fully risen. At 0.75 a sheet 400 high stands 100
    // below its resting place.
    const double eased = animation() != nullptr ? curve().valueForProgress(animation()->value()) : 1.0;
    sheet.translate(0, qRound(sheet.height() * (1.0 - eased)));
    return sheet;
}

QRect ModalBottomSheetRoute::restingGeometry(const QRect& stage) const
{
    // The stage has the last word: a minimum of 500 on a stage 400 wide still gives 400.
    const int width = std::min(std::max(std::min(stage.width(), options.maxSize.width()), options.minSize.width()), stage.width());
    // Without fullHeight, a stage 800 high allows 450.
    const int tallest = options.fullHeight ? stage.height() : stage.height() * 9 / 16;
    // A larger minimum height lifts the 9/16 limit, while the maximum still bounds the result.
    const int cap = std::min(options.maxSize.height(), std::max(tallest, options.minSize.height()));
    int height = preferredPageSize(contentWidget, QSize(width, cap)).height();
    // The minimum is applied before the stage's height, so a sheet never grows taller than the
    // stage.
    height = std::min(std::max(height, options.minSize.height()), stage.height());
    return QRect((stage.width() - width) / 2, stage.bottom() + 1 - height, width, height);
}

const QImage& ModalBottomSheetRoute::shadowFor(QSize sheet) const
{
    // Sliding changes the sheet's position but not its size, so one picture serves the frames of a
    // rise; a new size replaces it.
    if (sheet == shadowSize)
        return shadow;
    shadowSize = sheet;
    shadow = QImage(sheet + QSize(2 * shadowMargin, 2 * shadowMargin), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    QPainter painter(&shadow);
    const qreal r = options.topRadius;
    QPainterPath shape;
    // The shape runs one radius past the bottom and is then cut at the sheet's edge, which leaves
    // the lower corners square.
    shape.addRoundedRect(QRectF(shadowMargin, shadowMargin, sheet.width(), sheet.height() + r), r, r);
    shape = shape.intersected([&] {
        QPainterPath box;
        box.addRect(QRectF(shadowMargin, shadowMargin, sheet.width(), sheet.height()));
        return box;
    }());
    for (const BoxShadow& layer : shadowsOf(options.elevation))
        layer.paint(painter, shape);
    // The sheet covers its own shadow; cut it out so a see-through page does not show it.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // Only the opacity of this fill counts in this mode: full opacity erases what lies under the
    // shape.
    painter.fillPath(shape, Qt::black);
    return shadow;
}

void ModalBottomSheetRoute::paintStage(QPainter& painter, const QRect& stage) const
{
    Route::paintStage(painter, stage);
    // A fully transparent background gets no shadow, whatever the elevation.
    if (page() == nullptr || options.elevation <= 0 || options.background.alpha() == 0)
        return;
    const QRect sheet = page()->geometry();
    // Before the rise begins the sheet lies wholly below the stage, so no shadow is drawn.
    if (sheet.isEmpty() || !sheet.intersects(stage))
        return;
    // The picture is larger than the sheet by the margin on each side, so it starts that much
    // further up and left.
    painter.drawImage(sheet.topLeft() - QPoint(shadowMargin, shadowMargin), shadowFor(sheet.size()));
}
