/*
 * Registers the fonts and installs the style, then sets the default font and palette on the given
 * root widget.
 */
#include "RootTheme.h"

#include "utils/styles/Theme.h"
#include "utils/styles/TambrixStyle.h"

#include <QPalette>
#include <QWidget>

void RootTheme::apply(QWidget& root)
{
    Theme::registerFonts();
    TambrixStyle::install();
    root.setFont(Theme::text(Theme::TextRole::bodyMedium).font());

    // Starts from the root's current palette, so the roles not set here keep their colours.
    QPalette palette = root.palette();
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(role, Theme::grey);
    palette.setColor(QPalette::Window, Theme::background);
    root.setPalette(palette);
}
