#include "PopupRoute.h"

#include "PageSizing.h"
#include "RoundedFace.h"
#include "utils/styles/Theme.h"

#include <QVBoxLayout>

#include <algorithm>

namespace {

// The popup's box. The clip sits on the face inside it because the route's fade puts its own effect on the box.
class PopupBox : public QWidget
{
public:
    explicit PopupBox(QWidget* parent) : QWidget(parent)
    {
        inner = new RoundedFace(Theme::background, PopupRoute::cornerRadius, RoundedClipEffect::Corners::all, this);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(inner);
    }
    RoundedFace* clipped() const { return inner; }

private:
    RoundedFace* inner = nullptr;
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

QRect PopupRoute::pageGeometry(const QRect& stage, const QWidget&) const
{
    // At most 450 by 700 and 16 points clear of the window on every side; no minimum.
    const QSize cap(std::min(maxWidth, stage.width() - 2 * windowMargin), std::min(maxHeight, stage.height() - 2 * windowMargin));
    QRect box(QPoint(0, 0), preferredPageSize(contentWidget, cap));
    box.moveCenter(stage.center());
    return box;
}
