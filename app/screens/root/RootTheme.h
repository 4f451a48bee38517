#pragma once

class QWidget;

// The application's theme on the root widget, inherited by everything below it: the WorkSans faces and the
// body text style as the default font, the primary grey for text and the page background.
class RootTheme
{
public:
    static void apply(QWidget& root);
};
