/*
 * Draws a battery glyph, with its percentage above it if wanted, both as a widget and onto a
 * painter supplied by a caller. Both routes go through paintAt, which keeps the two pictures
 * alike. The isPressable rule decides whether the button is enabled and whether the warning sign
 * appears, so the sign beside the percentage and the clickable state go together. A click leads to
 * explain, which shows the notification.
 */
#include "BatteryImage.h"

#include "LocalizationScope.h"
#include "utils/LocaleFormats.h"
#include "utils/images/AssetPath.h"
#include "utils/painters/BatteryPainter.h"
#include "utils/styles/Theme.h"
#include "widgets/TambrixNotification.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

const QString warningIcon = QStringLiteral("assets/images/general/icon-warning.png");
constexpr double warningHeight = 16;
constexpr double gap = 4;

QFont percentFont() { return Theme::text(Theme::TextRole::titleSmall).font(); }
double percentLineHeight() { return QFontMetricsF(percentFont()).height(); }

} // namespace

BatteryImage::BatteryImage(double level, bool isCharging, bool showPercentage, QWidget* parent)
    : QAbstractButton(parent), batteryLevel(level), charging(isCharging), showPercentage(showPercentage)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    // A disabled button emits no clicked signal, so this alone keeps the note from opening at
    // other levels.
    setEnabled(isPressable(level, isCharging));
    connect(this, &QAbstractButton::clicked, this, [this] { explain(this); });
}

void BatteryImage::setState(double level, bool isCharging)
{
    // The comparison needs the old values, so it comes before they are overwritten.
    if (BatteryPainter(level, isCharging).shouldRepaint(BatteryPainter(batteryLevel, charging)))
        update();
    batteryLevel = level;
    charging = isCharging;
    setEnabled(isPressable(level, isCharging));
}

QString BatteryImage::percentText(double level, const QLocale& locale)
{
    // A level made from a whole percentage must show that percentage: 0.29 × 100 is a hair below 29.
    const double whole = std::isfinite(level) ? std::floor(level * 100 + 1e-9) : 0;
    return LocaleFormats::percent(whole / 100, locale);
}

// The added height, one text line plus the gap, must match the distance paintAt moves down before
// it draws the glyph.
QSizeF BatteryImage::contentSize(bool showPercentage)
{
    return QSizeF(BatteryPainter::boxSize.width() + (showPercentage ? 20 : 0),
        BatteryPainter::boxSize.height() + (showPercentage ? percentLineHeight() + gap : 0));
}

void BatteryImage::paintAt(QPainter& painter, QPointF topLeft, double level, bool isCharging, bool showPercentage,
    const QString& percent, double opacity)
{
    if (opacity <= 0)
        return;
    painter.save();
    // Multiplied with the painter's own opacity so that a fading caller is respected: 0.5 within
    // 0.5 draws at 0.25.
    painter.setOpacity(painter.opacity() * opacity);
    painter.translate(topLeft);
    if (showPercentage)
    {
        const QFont font = percentFont();
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        painter.setPen(Theme::text(Theme::TextRole::titleSmall).color);
        // Drawing at a point places the baseline there, so the ascent puts the top of the line at
        // 0.
        painter.drawText(QPointF(0, metrics.ascent()), percent);
        if (isPressable(level, isCharging))
        {
            const QPixmap icon = AssetPath::pixmap(warningIcon, painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1);
            if (!icon.isNull())
            {
                const QSizeF logical = icon.deviceIndependentSize();
                // Keeps the picture's proportions at a height of 16: one of 44 × 32 becomes 22
                // wide. A zero height would divide by zero and falls back to a square.
                const double width = logical.height() > 0 ? logical.width() * warningHeight / logical.height() : warningHeight;
                painter.drawPixmap(QRectF(metrics.horizontalAdvance(percent) + 2, (metrics.height() - warningHeight) / 2 - 2, width,
                                       warningHeight),
                    icon, QRectF(QPointF(0, 0), icon.size()));
            }
        }
        painter.translate(0, metrics.height() + gap);
    }
    BatteryPainter(level, isCharging).paint(painter, BatteryPainter::boxSize);
    painter.restore();
}

void BatteryImage::explain(QWidget* context)
{
    TambrixNotification::show(context, QStringLiteral("Battery Status"),
        QStringLiteral("Your device may be fully operational, but unfortunately, we currently cannot display the battery "
                       "status correctly."),
        [] {});
}

// toSize rounds to the nearest integer and may round down, as 24.4 to 24; the extra pixel keeps
// the edge from being cut.
QSize BatteryImage::sizeHint() const { return contentSize(showPercentage).toSize() + QSize(1, 1); }

void BatteryImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const LocalizationScope* scope = LocalizationScope::of(this);
    // Without a localization scope the application's default locale formats the number.
    const QString percent = showPercentage ? percentText(batteryLevel, scope != nullptr ? scope->locale() : QLocale()) : QString();
    paintAt(painter, QPointF(0, 0), batteryLevel, charging, showPercentage, percent, 1.0);
}
