/*
 * Shows one channel's volume and mute state, and reports the user's changes through the callbacks
 * in its options. A slider movement or a mute click does not alter the stored state here; the
 * owner answers with setLevel(), which stores the values and has refresh() bring slider, text and
 * mute picture into line.
 */
#include "VolumeRowWidget.h"

#include "LocalizationScope.h"
#include "utils/LocaleFormats.h"
#include "utils/painters/BoxShadow.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/ImageButton.h"
#include "widgets/elements/TambrixSlider.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Centres the 48-wide box in the row: (64 - 48) / 2 leaves 8 on either side, the same inset the
// column's margins use.
QRectF boxRect(const QWidget& row)
{
    return QRectF((row.width() - VolumeRowWidget::boxWidth) / 2.0, 0, VolumeRowWidget::boxWidth, VolumeRowWidget::boxHeight);
}

} // namespace

VolumeRowWidget::VolumeRowWidget(Options given, QWidget* parent) : QWidget(parent), options(std::move(given))
{
    setObjectName(QStringLiteral("volumeRow"));
    setFixedSize(columnWidth, boxHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins((columnWidth - boxWidth) / 2, 10, (columnWidth - boxWidth) / 2, 8);
    column->setSpacing(4);

    levelText = new QLabel;
    levelText->setObjectName(QStringLiteral("volumeLevel"));
    levelText->setAlignment(Qt::AlignCenter);
    levelText->setTextFormat(Qt::PlainText);
    const TextStyle style = Theme::text(Theme::TextRole::bodySmall);
    levelText->setFont(style.withSize(style.size - 2).font());
    levelText->setStyleSheet(QStringLiteral("color: %1;").arg(style.color.name()));
    column->addWidget(levelText);

    strip = new TambrixSlider({ .value = sliderPosition(options.volume, options.muted), .light = false,
        .onChanged = [this](double position) { slide(position); }, .upright = true });
    strip->setObjectName(QStringLiteral("volumeSlider"));
    column->addWidget(strip, 1);

    mute = new ImageButton(options.muted ? options.mutedIcon : options.icon, QSize(32, 32));
    mute->setObjectName(QStringLiteral("muteButton"));
    connect(mute, &QAbstractButton::clicked, this, [this] {
        // Asks for the opposite of the state last given; the picture changes once setLevel()
        // brings the new state.
        if (options.onMute)
            options.onMute(!options.muted);
    });
    column->addWidget(mute, 0, Qt::AlignHCenter);
    refresh();
}

// A volume of 0.3 puts the slider at 0.6, while 0.6 would give 1.2 and is held at 1.
double VolumeRowWidget::sliderPosition(double volume, bool muted) { return muted ? 0 : std::min(volume * 2, 1.0); }

// Unlike the slider, the text can pass the top: a volume of 0.6 gives 1.2, shown as a percentage.
double VolumeRowWidget::level(double volume, bool muted) { return muted ? 0 : volume * 2; }

void VolumeRowWidget::setLevel(double volume, bool muted)
{
    options.volume = volume;
    options.muted = muted;
    refresh();
}

void VolumeRowWidget::slide(double position)
{
    if (options.onMute)
        options.onMute(false);
    // Halving undoes the doubling of sliderPosition(): a slider at 0.8 reports a volume of 0.4.
    if (options.onVolume)
        options.onVolume(position / 2);
}

void VolumeRowWidget::refresh()
{
    strip->setValue(sliderPosition(options.volume, options.muted));
    // Looked up on each refresh, since the scope depends on where the widget stands; without one
    // the default locale formats the level.
    const LocalizationScope* scope = LocalizationScope::of(this);
    levelText->setText(LocaleFormats::percent(level(options.volume, options.muted), scope != nullptr ? scope->locale() : QLocale()));
    mute->setAssetPath(options.muted ? options.mutedIcon : options.icon);
}

void VolumeRowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // The face ends 2 short of the widget's bottom edge, leaving a little room for the shadow,
    // which is offset downwards by 2.
    box.addRoundedRect(boxRect(*this).adjusted(0, 0, 0, -2), 12, 12);
    // The raised look: a soft shadow below a light face.
    BoxShadow { QColor(0, 0, 0, 40), QPointF(0, 2), 6 }.paint(painter, box);
    painter.fillPath(box, QColor(0xFFF7F7F7));
}
