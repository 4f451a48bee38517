#include "PopupRoute.h"

#include "utils/styles/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The popup's box: background 0xFFEFEFEF, corners of radius 20 that clip what it holds.
class PopupBox : public QWidget
{
public:
    explicit PopupBox(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::background);
        painter.drawRoundedRect(rect(), PopupRoute::cornerRadius, PopupRoute::cornerRadius);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(0, 0), event->size()), PopupRoute::cornerRadius, PopupRoute::cornerRadius);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
    }
};

} // namespace

PopupRoute::PopupRoute(QWidget* page) : contentWidget(page) {}

PopupRoute::~PopupRoute()
{
    if (!installed)
        delete contentWidget.data();
}

QWidget* PopupRoute::buildPage(QWidget* stage)
{
    installed = true;
    auto* box = new PopupBox(stage);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!contentWidget.isNull())
        layout->addWidget(contentWidget);
    return box;
}

QRect PopupRoute::pageGeometry(const QRect& stage, const QWidget& page) const
{
    // At most 450 by 700 and 16 points clear of the window on every side; no minimum.
    const int width = std::min({ maxWidth, stage.width() - 2 * windowMargin });
    const int height = std::min({ maxHeight, stage.height() - 2 * windowMargin });
    QSize wanted = contentWidget.isNull() ? QSize() : contentWidget->sizeHint();
    if (!wanted.isValid())
        wanted = QSize(width, height);
    QSize size(std::clamp(wanted.width(), 0, std::max(width, 0)), std::clamp(wanted.height(), 0, std::max(height, 0)));
    if (contentWidget != nullptr && contentWidget->hasHeightForWidth())
        size.setHeight(std::clamp(contentWidget->heightForWidth(size.width()), 0, std::max(height, 0)));
    Q_UNUSED(page);
    QRect box(QPoint(0, 0), size);
    box.moveCenter(stage.center());
    return box;
}
