/*
 * Shows a filled area with one centred label. The label's text comes from calling the title
 * function with the scope's current localizations, once at construction and again on each change
 * the scope signals.
 */
#include "SlotPlaceholder.h"

#include "LocalizationScope.h"
#include "utils/styles/Theme.h"

#include <QLabel>
#include <QVBoxLayout>

SlotPlaceholder::SlotPlaceholder(const QString& slotName, TitleText title, const QColor& background,
    LocalizationScope& localizationScope, QWidget* parent)
    : QWidget(parent), titleText(std::move(title)), scope(&localizationScope), label(new QLabel(this))
{
    setObjectName(slotName);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);

    label->setObjectName(slotName + "Title");
    label->setAlignment(Qt::AlignCenter);
    // Keeps a title that contains markup characters from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);

    connect(scope, &LocalizationScope::changed, this, &SlotPlaceholder::refresh);
    refresh();
}

QString SlotPlaceholder::title() const { return label->text(); }

void SlotPlaceholder::refresh()
{
    // The QPointer becomes null when the scope is destroyed; the label then keeps its last text.
    if (scope)
        label->setText(titleText(scope->localizations()));
}
