/*
 * Shows a picture and a text on a box it paints itself. Neither a tap on the barrier nor a back
 * request dismisses it, so the caller keeps the pointer from show() and passes it to close(),
 * which ignores null.
 */
#include "ProgressPopup.h"

#include "PopupColumn.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/OwnRoute.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

ProgressPopup* ProgressPopup::show(QWidget* context, ProgressPopup* popup)
{
    // Turns null if the popup is destroyed while it is being opened; then no back handler is set
    // and the caller gets null.
    QPointer<ProgressPopup> shown(popup);
    DismissibleDialogRoute::Options fixed;
    fixed.barrierDismissible = false;
    fixed.insets = QMargins();
    DismissibleDialogRoute::show(context, popup, fixed);
    // The back request is the user's too: the popup takes it and does nothing.
    if (!shown.isNull())
        Navigator::setBackRequestHandler(shown, [] {});
    return shown.data();
}

void ProgressPopup::close(ProgressPopup* popup)
{
    if (popup != nullptr)
        OwnRoute::close(popup);
}

ProgressPopup::ProgressPopup(const QString& message, QWidget* picture, int textWeightSteps, QSize fixedSize)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    // This stretch and the equal one at the end centre the picture and text vertically.
    column->addStretch(1);
    picture->setParent(this);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    const TextStyle& style = Theme::text(Theme::TextRole::titleMedium);
    text = PopupColumn::styledLabel(message, Theme::TextRole::titleMedium, this, Qt::white);
    text->setObjectName(QStringLiteral("progressText"));
    // Replaces only the font that styledLabel() set; the white colour and plain text format stay.
    text->setFont(style.lighter(textWeightSteps).font());
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
    column->addStretch(1);
    // A default QSize is invalid and leaves the size to the layout.
    if (fixedSize.isValid())
        setFixedSize(fixedSize);
}

void ProgressPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(box, background);
}
