#include "PopupRoute.h"

#include "utils/clippers/RoundedClipEffect.h"
#include "utils/styles/Theme.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The popup's face: background 0xFFEFEFEF under the page, both clipped to the rounded corners.
class PopupFace : public QWidget
{
public:
    explicit PopupFace(QWidget* parent) : QWidget(parent)
    {
        setGraphicsEffect(new RoundedClipEffect(PopupRoute::cornerRadius, this));
    }

    // Takes over the page's own filled background. Qt leaves the area of an opaque (self-filling) widget out
    // when it paints what lies behind it, so a self-filling page would keep the barrier from being drawn under
    // its clipped-off corners; the face paints the same brush instead.
    void adopt(QWidget* page)
    {
        if (!page->autoFillBackground())
            return;
        pageBackground = page->palette().brush(page->backgroundRole());
        page->setAutoFillBackground(false);
    }

protected:
    // Painted rather than filled automatically, for the same reason.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Theme::background);
        if (pageBackground.style() != Qt::NoBrush)
            painter.fillRect(rect(), pageBackground);
    }

private:
    QBrush pageBackground { Qt::NoBrush };
};

// The popup's box. The clip sits on the face inside it because the route's fade puts its own effect on the box.
class PopupBox : public QWidget
{
public:
    explicit PopupBox(QWidget* parent) : QWidget(parent)
    {
        inner = new PopupFace(this);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(inner);
    }
    PopupFace* clipped() const { return inner; }

private:
    PopupFace* inner = nullptr;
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
    auto* layout = new QVBoxLayout(box->clipped());
    layout->setContentsMargins(0, 0, 0, 0);
    if (!contentWidget.isNull())
    {
        box->clipped()->adopt(contentWidget);
        layout->addWidget(contentWidget);
    }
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
    // A page that sets its own size (a fixed or minimum size) gets it, within the caps.
    if (!contentWidget.isNull())
        wanted = wanted.expandedTo(contentWidget->minimumSize()).boundedTo(contentWidget->maximumSize());
    QSize size(std::clamp(wanted.width(), 0, std::max(width, 0)), std::clamp(wanted.height(), 0, std::max(height, 0)));
    if (contentWidget != nullptr && contentWidget->hasHeightForWidth())
        size.setHeight(std::clamp(contentWidget->heightForWidth(size.width()), 0, std::max(height, 0)));
    Q_UNUSED(page);
    QRect box(QPoint(0, 0), size);
    box.moveCenter(stage.center());
    return box;
}
