/*
 * Paints a radio picture with a placement name beside it and reports its own placement when
 * clicked. Whether it looks chosen is settled in the constructor by comparing the sensor's
 * placement with its own. The name is set through the localization refresh, and both the size hint
 * and the painting read it back from the button's text.
 */
#include "SensorPlacementWidget.h"

#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <algorithm>
#include <QPainter>

namespace {

constexpr int radioSide = 20;
constexpr int gap = 6;


} // namespace

// A click calls onChosen but leaves the on flag as it is, so showing a new choice takes a widget
// built from the updated sensor.
SensorPlacementWidget::SensorPlacementWidget(std::function<void(SensorPlacement)> onChosen, const Sensor& sensor,
    SensorPlacement placement, QWidget* parent)
    : QAbstractButton(parent), own(placement), on(sensor.placement == placement)
{
    setObjectName(placement == SensorPlacement::stick ? QStringLiteral("stickPlacement") : QStringLiteral("footPlacement"));
    setCursor(Qt::PointingHandCursor);
    setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    connect(this, &QAbstractButton::clicked, this, [this, onChosen = std::move(onChosen)] {
        // The callback may be empty; a click then does nothing.
        if (onChosen)
            onChosen(own);
    });
    // A card already on its page names the placement at once; one built before it is placed, when shown.
    const auto name = [this] {
        const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
        setText(own == SensorPlacement::stick ? texts.stickPlacement() : texts.footPlacement());
    };
    if (LocalizationRefresh::available(this))
        name();
    LocalizationRefresh::install(this, name);
}

QSize SensorPlacementWidget::sizeHint() const
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    // A name 80 wide gives 20 + 6 + 80 + 2 = 108. The height follows the taller of picture and
    // font, plus 4.
    return { radioSide + gap + textWidth + 2, std::max(radioSide, fontMetrics().height()) + 4 };
}

void SensorPlacementWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap radio = AssetPath::pixmap(
        QStringLiteral("assets/images/account/radio-button-%1.png").arg(on ? "on" : "off"), devicePixelRatioF());
    // Centres the picture vertically: in a height of 24 it starts at 2.
    const int top = (height() - radioSide) / 2;
    if (!radio.isNull())
        painter.drawPixmap(QRect(0, top, radioSide, radioSide), radio);
    painter.setPen(Theme::text(Theme::TextRole::bodyLarge).color);
    // The text starts at 26, after the picture and the gap, the same offset that sizeHint counts.
    painter.drawText(QRect(radioSide + gap, 0, width() - radioSide - gap, height()), Qt::AlignVCenter | Qt::AlignLeft,
        text());
}
