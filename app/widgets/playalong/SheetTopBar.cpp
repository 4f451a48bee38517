/*
 * Builds a fixed-height row with the sheet's title between an empty spacer and a close button,
 * whose action comes from the caller. closeSheetOf() is an action that a sheet can pass in for
 * this.
 */
#include "SheetTopBar.h"

#include "models/enums/utils/TopBarStyle.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>

SheetTopBar::SheetTopBar(const QString& text, const QString& heroTag, std::function<void()> onClose, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sheetTopBar"));
    setFixedHeight(barHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 8, 0);
    // Takes up room on the left against the close button on the right; without it the title would
    // be centred only in the space left of the button.
    auto* spacer = new QWidget;
    spacer->setFixedWidth(int(PageScaffold::iconSize) + 8);
    row->addWidget(spacer);
    title = new QLabel(text);
    title->setObjectName(QStringLiteral("sheetTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    // The bar's tag names it; the bar itself does not fly between pages.
    title->setProperty("topBarTag", heroTag);
    const TextStyle style = Theme::text(Theme::TextRole::titleMedium);
    title->setFont(style.font());
    title->setStyleSheet(QStringLiteral("color: %1;").arg(style.color.name()));
    row->addWidget(title, 1);
    close = PageScaffold::topBarItem(this, TopBarStyle::close, std::nullopt, std::move(onClose));
    close->setObjectName(QStringLiteral("sheetCloseButton"));
    row->addWidget(close);
}

void SheetTopBar::closeSheetOf(QWidget* page)
{
    // With a null page, or one for which no navigator is found, nothing happens.
    if (Navigator* navigator = page != nullptr ? Navigator::of(page) : nullptr)
        navigator->pop();
}
