#pragma once

#include <QColor>
#include <QLocale>
#include <QString>

class QWidget;

// What the summary panels share: the card colour, the threshold colour of their headline values, the
// display language's locale and the images of their headers.
namespace SummaryPanelStyle {

inline const QColor cardColour { 0xFFF8F8F8 };
inline const QColor titleColour { 0xFF464646 };
inline const QColor goodColour { 0xFF2F8400 };
inline const QColor badColour { 0xFFD50000 };
inline const QColor inactiveDot { 0xFFC9C9C9 };
constexpr double goodFrom = 0.6;

inline const QString chevronImage = QStringLiteral("assets/images/highway/chevron.png");
inline const QString infoImage = QStringLiteral("assets/images/hardware/device-info.png");

// Green from 0.6 up, red below.
QColor headlineColour(double value);
// The locale of the texts shown above the widget; the system's without a catalogue.
QLocale locale(const QWidget* context);

} // namespace SummaryPanelStyle
