/*
 * Assembles a popup from a content record and routes its buttons through one function. The
 * constructor fills a PopupColumn from top to bottom in the order of the add calls, and press()
 * accepts the first answer, then closes the route and runs the callback in the order the record
 * asks for.
 */
#include "ConfirmationDialog.h"

#include "utils/navigation/OwnRoute.h"

#include <QPainter>

namespace {

// The cross of the classroom's removal popups.
class CloseGlyph : public QWidget
{
public:
    explicit CloseGlyph(QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("popupCloseIcon"));
        setFixedSize(ConfirmationDialog::closeIconSize, ConfirmationDialog::closeIconSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Measures scale with the widget: at 72 points the strokes run between 18 and 54 and are
        // 6.48 thick.
        const qreal s = width();
        painter.setPen(QPen(QColor(0xFF464646), s * 0.09, Qt::SolidLine, Qt::SquareCap));
        const qreal a = s * 0.25, b = s * 0.75;
        painter.drawLine(QPointF(a, a), QPointF(b, b));
        painter.drawLine(QPointF(b, a), QPointF(a, b));
    }
};

} // namespace

ConfirmationDialog::ConfirmationDialog(Content content, Action onConfirm, Action onSecond)
    : PopupFrame(new PopupColumn, content.maxWidth), shown(std::move(content))
{
    setObjectName(shown.objectName);
    // The parameter hides the frame's content() and has already been moved from, hence the
    // explicit this and the use of shown below. The cast holds because the column was created in
    // the initializer above.
    auto* column = static_cast<PopupColumn*>(this->content());
    column->addTitle(shown.title);
    if (shown.picture == Picture::asset)
        column->addPicture(shown.pictureAsset, QSize(50, 50));
    else if (shown.picture == Picture::closeIcon)
        column->addPicture(new CloseGlyph);
    column->addBody(shown.body);
    column->addButton({ .objectName = QStringLiteral("confirmButton"),
        .label = shown.confirm.label,
        .style = shown.confirm.style,
        .onPressed = [this, onConfirm = std::move(onConfirm)] { press(onConfirm); } });
    // The second button appears only if the record has a choice for it; a callback passed without
    // one is dropped.
    if (shown.second)
        column->addButton({ .objectName = QStringLiteral("secondButton"),
            .label = shown.second->label,
            .style = shown.second->style,
            .onPressed = [this, onSecond = std::move(onSecond)] { press(onSecond); } });
}

void ConfirmationDialog::press(const Action& action)
{
    // A second press, on either button, is ignored once an answer was taken.
    if (answered)
        return;
    answered = true;
    // A copy: the popup may be gone once the route has closed.
    const Action run = action;
    // An empty callback is skipped in both orders, so such a button simply closes the popup.
    if (shown.order == Order::runThenClose && run)
        run();
    OwnRoute::close(this);
    if (shown.order == Order::closeThenRun && run)
        run();
}
