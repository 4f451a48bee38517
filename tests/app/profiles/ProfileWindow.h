#pragma once

#include "LocalizationScope.h"
#include "utils/AppLocalization.h"
#include "utils/styles/Theme.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

// A shown window in English with one child under test, so the texts are read as on screen.
class ProfileWindow
{
public:
    explicit ProfileWindow(QSize size = { 375, 700 })
    {
        Theme::registerFonts();
        window.resize(size);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, Theme::background);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        new LocalizationScope(&window, { "en-US" });
        AppLocalization::setApplicationRoot(&window);
        layout = new QVBoxLayout(&window);
        layout->setContentsMargins(16, 16, 16, 16);
        window.show();
    }

    ~ProfileWindow() { AppLocalization::setApplicationRoot(nullptr); }

    // A page takes the window's height; cards and rows stand at their own height from the top.
    template <typename W>
    W* add(W* widget)
    {
        const bool page = widget->inherits("QWidget") && QString(widget->metaObject()->className()).endsWith("Screen");
        layout->addWidget(widget, page ? 1 : 0);
        hasPage = hasPage || page;
        QApplication::processEvents();
        return widget;
    }
    void finish()
    {
        if (!hasPage)
            layout->addStretch(1);
        QApplication::processEvents();
    }

    QWidget window;
    QVBoxLayout* layout = nullptr;
    bool hasPage = false;
};
