#pragma once

#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"

#include <QString>

class QLabel;
class QPushButton;
class QWidget;
class TambrixInteropSender;

// What the three connection pages share: their frame, how one replaces another and how they close.
namespace ConnectionPages {

// Top bar, the hero tag "connect", no implied back item, the light grey background.
PageScaffold::Options frame(const QString& title);
// The frame of a page that closes with the top bar's close item and opens the set-up help from its trailing
// item (its text set later), covering the page with the child as its body.
PageScaffold* closableFrame(QWidget* page, QWidget* child);
// A 300 ms fade that puts the next page in this page's place on its navigator.
void replace(QWidget* page, QWidget* next);
// Pops this page when it is still the one showing; nothing otherwise.
void close(QWidget* page);

// The engine bridge the connected-inputs model talks to (the process's own unless a test gave it another).
TambrixInteropSender& engine();
// A plain text in one of the theme's styles, wrapping.
QLabel* label(const QString& text, Theme::TextRole role, QWidget* parent);
// A borderless text button in the title-small style.
QPushButton* textButton(const QString& name, const QString& text, QWidget* parent);

} // namespace ConnectionPages
