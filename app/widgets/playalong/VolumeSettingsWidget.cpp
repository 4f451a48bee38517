/*
 * Builds a titled strip for each mixer channel and ties it to the volume model in both directions.
 * A strip's callbacks write to the model; the model's change signal runs refresh(), which sets the
 * strips from the model again. The channel table fixes the order, and strips are matched to
 * channels by index. With highlighting on, a frame is painted around the drums strip.
 */
#include "VolumeSettingsWidget.h"

#include "VolumeRowWidget.h"
#include "models/provider/SharedModels.h"
#include "models/provider/VolumeModel.h"
#include "utils/AppLocalization.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <array>

namespace {

struct Channel
{
    VolumeType type;
    const char* icon; // the pictures' stem under "assets/images/learn/"
    QString (AppLocalizations::*title)() const;
};

// The order is the order on screen, and refresh() and paintEvent() rely on it: strip 1 must stay
// the drums channel, which the highlight frames.
const std::array<Channel, 5>& channels()
{
    static const std::array<Channel, 5> table { {
        { VolumeType::metronome, "metronome", &AppLocalizations::metronomeTitle },
        { VolumeType::drums, "drums", &AppLocalizations::drumsTitle },
        { VolumeType::drumsPlayback, "drums", &AppLocalizations::guideTitle },
        { VolumeType::instrumentalTrack, "instrumental", &AppLocalizations::instrumentsTitle },
        { VolumeType::vocalTrack, "vocal", &AppLocalizations::vocalsTitle },
    } };
    return table;
}

} // namespace

// A mixer passed in wins over the shared model. If neither exists the strips are still built, at
// volume 0 and unmuted, and their callbacks do nothing.
VolumeSettingsWidget::VolumeSettingsWidget(bool highlightDrums, VolumeModel* given, QWidget* parent)
    : QWidget(parent), highlight(highlightDrums), mixer(given != nullptr ? given : SharedModels::find<VolumeModel>())
{
    setObjectName(QStringLiteral("volumeSettings"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(0);
    const AppLocalizations& texts = AppLocalization::instance();
    const TextStyle style = Theme::text(Theme::TextRole::bodySmall);
    row->addStretch(1);
    for (const Channel& channel : channels())
    {
        const QString stem = QStringLiteral("assets/images/learn/") + channel.icon + QStringLiteral("-volume-button");
        // Copied so that each strip's callbacks carry their own channel type.
        const VolumeType type = channel.type;
        VolumeRowWidget::Options options;
        options.icon = stem + QStringLiteral(".png");
        options.mutedIcon = stem + QStringLiteral("-muted.png");
        if (mixer)
        {
            options.volume = mixer->volume(type);
            options.muted = mixer->muted(type);
        }
        options.onVolume = [this, type](double value) {
            if (mixer)
                mixer->updateVolume(type, value);
        };
        options.onMute = [this, type](bool mute) {
            if (mixer)
                mixer->muteVolume(type, mute);
        };
        auto* column = new QWidget;
        auto* stack = new QVBoxLayout(column);
        stack->setContentsMargins(0, 8, 0, 0);
        stack->setSpacing(8);
        auto* strip = new VolumeRowWidget(std::move(options));
        stack->addWidget(strip, 0, Qt::AlignHCenter);
        // Calls the title getter that the table stores as a member pointer. The text is read once
        // here; refresh() updates the levels but not the titles.
        auto* title = new QLabel((texts.*channel.title)());
        title->setObjectName(QStringLiteral("volumeTitle"));
        title->setTextFormat(Qt::PlainText);
        title->setAlignment(Qt::AlignCenter);
        title->setFont(style.font());
        title->setStyleSheet(QStringLiteral("color: %1;").arg(style.color.name()));
        stack->addWidget(title);
        strips.push_back(strip);
        columns.push_back(column);
        row->addWidget(column);
        // Together with the stretch before the loop, this puts equal stretches before, between and
        // after the five columns.
        row->addStretch(1);
    }
    if (mixer)
        connect(mixer, &VolumeModel::changed, this, &VolumeSettingsWidget::refresh);
}

void VolumeSettingsWidget::refresh()
{
    if (!mixer)
        return;
    // Any change in the model updates all strips, as refresh() is not told which channel changed.
    for (size_t i = 0; i < strips.size(); ++i)
        strips[i]->setLevel(mixer->volume(channels()[i].type), mixer->muted(channels()[i].type));
}

void VolumeSettingsWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The level texts take the language of the window now holding the strips.
    refresh();
}

void VolumeSettingsWidget::paintEvent(QPaintEvent*)
{
    if (!highlight || strips.size() < 2)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QWidget* drums = strips[1];
    // The strip is a child of its column, so its corner is mapped into this widget first. The 64 ×
    // 250 strip gets a 70 × 256 frame, which lies outside it because child widgets are drawn over
    // their parent's painting.
    const QRectF frame = QRectF(drums->mapTo(this, QPoint(0, 0)), drums->size()).adjusted(-3, -3, 3, 3);
    painter.setPen(QPen(QColor(0xFFFF8A00), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(frame, 14, 14);
}
