#pragma once

#include <QString>

class QWidget;

// The asset sub-folder that matches the screen's pixel density.
namespace MediaQueryExtension {

// "3.0x/" above a ratio of 2.5, "2.0x/" above 1.5, else the empty text (the base folder), also for NaN.
QString scaleFolder(double devicePixelRatio);
QString scaleFolder(const QWidget* context);

} // namespace MediaQueryExtension
