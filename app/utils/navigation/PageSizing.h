#pragma once

#include <QSize>

class QWidget;

// The size a page asks for inside a box of at most `cap`: its size hint (the whole cap when it gives none),
// raised to its own minimum and lowered to its own maximum, with the height its width needs when its height
// depends on its width; never larger than the cap.
QSize preferredPageSize(const QWidget* page, QSize cap);
