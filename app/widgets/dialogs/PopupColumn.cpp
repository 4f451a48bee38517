/*
 * Builds a popup's content in one vertical layout: the add methods append to it, so the order of
 * calls is the order on screen. After a batch of additions showAdded() makes them visible and lays
 * them out at once, which matters when the popup is already open. clear() empties the layout but
 * keeps its margins and spacing, so the same column can be filled again with another view.
 */
#include "PopupColumn.h"

#include "utils/PhraseBreaks.h"
#include "utils/images/AssetPath.h"
#include "widgets/elements/TambrixButton.h"

#include <QLabel>
#include <QVBoxLayout>

PopupColumn::PopupColumn(QWidget* parent) : QWidget(parent)
{
    column = new QVBoxLayout(this);
    column->setContentsMargins(24, 32, 24, 24);
    column->setSpacing(16);
}

QLabel* PopupColumn::styledLabel(const QString& text, Theme::TextRole role, QWidget* parent, const QColor& colour)
{
    const TextStyle& style = Theme::text(role);
    auto* label = new QLabel(text, parent);
    // Without this, QLabel would guess the format and could read markup in the text as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(style.font());
    QPalette palette = label->palette();
    // The default argument is an invalid QColor, which selects the style's own colour.
    palette.setColor(QPalette::WindowText, colour.isValid() ? colour : style.color);
    label->setPalette(palette);
    label->setWordWrap(true);
    return label;
}

QLabel* PopupColumn::addTitle(const QString& text, Theme::TextRole role, const QColor& colour)
{
    // A Japanese title breaks between phrases.
    QLabel* title = styledLabel(PhraseBreaks::keepPhrasesWhole(text), role, this, colour);
    title->setObjectName(QStringLiteral("popupTitle"));
    title->setAlignment(Qt::AlignCenter);
    column->addWidget(title);
    return title;
}

QLabel* PopupColumn::addPicture(const QString& assetPath, QSize size)
{
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("popupPicture"));
    picture->setProperty("assetPath", assetPath);
    const QPixmap pixmap = AssetPath::pixmap(assetPath, devicePixelRatioF());
    if (!pixmap.isNull())
    {
        // The target is in device pixels: a size of 100 by 80 at ratio 2 scales to fit 200 by 160.
        // Setting the ratio again on the result brings it back to 100 by 80 on screen.
        QPixmap scaled = pixmap.scaled(size * pixmap.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(pixmap.devicePixelRatio());
        picture->setPixmap(scaled);
    }
    // Also applied when the pixmap is null, so a picture that didn't load still takes up its
    // place.
    picture->setFixedSize(size);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    return picture;
}

void PopupColumn::addPicture(QWidget* picture)
{
    picture->setParent(this);
    column->addWidget(picture, 0, Qt::AlignHCenter);
}

QLabel* PopupColumn::addBody(const QString& text, Theme::TextRole role)
{
    QLabel* body = styledLabel(text, role, this);
    body->setObjectName(QStringLiteral("popupBody"));
    body->setAlignment(Qt::AlignCenter);
    column->addWidget(body);
    return body;
}

TambrixButton* PopupColumn::addButton(const Button& button)
{
    TambrixButton::Options options;
    options.style = button.style;
    options.size = button.size;
    options.title = button.label;
    options.onPressed = button.onPressed;
    auto* control = new TambrixButton(options, this);
    control->setObjectName(button.objectName);
    if (button.stretch)
        column->addWidget(control);
    else
    {
        // The shadow margin is added for both sides, so the minimum of 216 holds for the button
        // without its shadow.
        control->setMinimumWidth(minButtonWidth + 2 * TambrixButton::shadowMargin);
        column->addWidget(control, 0, Qt::AlignHCenter);
    }
    return control;
}

void PopupColumn::addWidget(QWidget* widget) { column->addWidget(widget); }

void PopupColumn::showAdded()
{
    // What is added to a column already on screen shows at once, not on the event loop's next turn.
    for (int i = 0; i < column->count(); ++i)
        if (QWidget* widget = column->itemAt(i)->widget(); widget != nullptr && isVisible())
            widget->show();
    // Lays the column out now instead of waiting for the posted layout request, so the new widgets
    // have their places straight away.
    column->activate();
}

void PopupColumn::clear()
{
    while (QLayoutItem* item = column->takeAt(0))
    {
        if (QWidget* widget = item->widget())
        {
            // Deletion waits for the event loop, because clear() may be running inside a handler
            // of one of these widgets. Hiding takes the widget off the screen until then.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt() hands the item over to the caller, and deleting a layout item doesn't delete
        // its widget.
        delete item;
    }
}

int PopupColumn::heightForWidth(int width) const { return column->totalHeightForWidth(width); }
