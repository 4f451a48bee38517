/*
 * Shows a row of entries with a movable thumb under the selected one, built in three layers: the
 * track painted here, the thumb widget, and the labels on top. A click or a snap of the thumb does
 * not change the selection itself but reports the position through onSelect. The owner answers
 * with setSelected(), which moves the thumb and recolours the labels. entryRect() gives the slots
 * for both drawing and hit testing, so the two agree.
 */
#include "TambrixSegmentedControl.h"

#include "TambrixSwitchItemWidget.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

// The entries' titles and images, drawn above the thumb; clicks pass through to the control and the thumb.
class TambrixSegmentedControl::Labels : public QWidget
{
public:
    explicit Labels(TambrixSegmentedControl* owner) : QWidget(owner), owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < owner->options.entries.size(); ++i)
            paintEntry(painter, i);
    }

private:
    void paintEntry(QPainter& painter, int i)
    {
        const ControlItem& item = owner->options.entries[i];
        const QRect box = owner->entryRect(i).adjusted(6, 0, -6, 0);
        const QColor colour = owner->entryColor(i);
        QFont font = owner->entryFont(i);
        const bool hasImage = item.image.has_value();
        // Sixteen for the picture and four for the gap before it. Both are taken off the text's
        // room and added back when the pair is centred as one block.
        const int imageRoom = hasImage ? 16 + 4 : 0;
        // One line, scaled down to fit its slot.
        int textWidth = QFontMetrics(font).horizontalAdvance(item.title);
        const int room = std::max(1, box.width() - imageRoom);
        if (textWidth > room)
        {
            // Multiplying first keeps the integer division from giving zero: 14 pixels with a room
            // of 70 for a text of 100 gives 9. Below the floor of 6 the text is not shrunk further
            // and may overrun its slot.
            font.setPixelSize(std::max(6, font.pixelSize() * room / textWidth));
            textWidth = QFontMetrics(font).horizontalAdvance(item.title);
        }
        const int total = textWidth + imageRoom;
        const int x = box.center().x() - total / 2;
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(x, box.top(), textWidth + 2, box.height()), Qt::AlignVCenter | Qt::AlignLeft, item.title);
        if (hasImage)
        {
            // Drawings scale freely; pictures come from the variant for the density painted on.
            const qreal ratio = painter.device()->devicePixelRatioF();
            QPixmap image = item.image->endsWith(QLatin1String(".svg"))
                                ? QIcon(*item.image).pixmap(QSize(16, 16), ratio)
                                : AssetPath::pixmap(*item.image, ratio)
                                      .scaled(QSize(16, 16) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            image.setDevicePixelRatio(ratio);
            // Tinted in the entry's colour.
            QPainter tint(&image);
            // SourceIn keeps the picture's transparency and replaces its colours, so it takes on
            // the entry's colour as a silhouette. The painter has to end before the pixmap is
            // drawn.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(image.rect(), colour);
            tint.end();
            painter.drawPixmap(QRect(x + textWidth + 4, box.center().y() - 8, 16, 16), image);
        }
    }

    TambrixSegmentedControl* owner;
};

TambrixSegmentedControl::TambrixSegmentedControl(Options opts, QWidget* parent) : QWidget(parent), options(std::move(opts))
{
    setFixedHeight(controlHeight);
    // The thumb is created before the labels so that it lies beneath them.
    thumbWidget = new TambrixSwitchItemWidget(static_cast<int>(options.entries.size()), [this](int p) { snapped(p); }, this);
    labels = new Labels(this);
    labels->raise();
    thumbWidget->setSelected(options.selected);
}

// Pages hand their entries and choice over on every refresh of theirs; what is shown already is not
// painted again.
void TambrixSegmentedControl::setSelected(int position)
{
    if (position == options.selected)
        return;
    options.selected = position;
    thumbWidget->setSelected(position);
    labels->update();
}

void TambrixSegmentedControl::setEntries(QList<ControlItem> entries)
{
    if (entries == options.entries)
        return;
    options.entries = std::move(entries);
    // The slot width depends on the number of entries, so the thumb needs the new count. The
    // selected position is kept as it is.
    thumbWidget->setTrack(width(), static_cast<int>(options.entries.size()));
    labels->update();
}

void TambrixSegmentedControl::setControlEnabled(bool enabled)
{
    options.enabled = enabled;
    update();
}

QRect TambrixSegmentedControl::entryRect(int position) const
{
    const int n = std::max<int>(1, static_cast<int>(options.entries.size()));
    const double width = static_cast<double>(this->width()) / n;
    // Both edges are rounded from the exact position, so neighbours meet without gap or overlap: a
    // width of 100 with three entries gives slots of 33, 34 and 33. Counting at least one entry
    // avoids a division by zero.
    return QRect(qRound(position * width), 0, qRound((position + 1) * width) - qRound(position * width), controlHeight);
}

QColor TambrixSegmentedControl::entryColor(int position) const
{
    return position == options.selected ? options.selectedColor : Theme::grey;
}

QFont TambrixSegmentedControl::entryFont(int position) const
{
    const TextStyle base = Theme::text(Theme::TextRole::bodyMedium);
    return base.heavier(position == options.selected ? 2 : 1).font();
}

QSize TambrixSegmentedControl::sizeHint() const { return { 120 * std::max<int>(1, static_cast<int>(options.entries.size())), controlHeight }; }

QSize TambrixSegmentedControl::minimumSizeHint() const { return { 40, controlHeight }; }

void TambrixSegmentedControl::resizeEvent(QResizeEvent*)
{
    thumbWidget->setTrack(width(), static_cast<int>(options.entries.size()));
    // The labels cover the whole control, so rectangles from entryRect() hold in their coordinates
    // too.
    labels->setGeometry(rect());
}

void TambrixSegmentedControl::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the pressed widget even when the pointer has left it, so letting go
    // outside cancels the click.
    if (!options.enabled || !rect().contains(event->position().toPoint()))
        return;
    for (int i = 0; i < options.entries.size(); ++i)
        if (entryRect(i).contains(event->position().toPoint()))
        {
            // The selected entry ignores clicks; a click selects without a haptic.
            if (i != options.selected && options.onSelect)
                options.onSelect(i);
            return;
        }
}

// Called by the thumb with the position it snapped to. Unlike a click, it reports the position
// even if that is already selected, and gives the haptic just for a change.
void TambrixSegmentedControl::snapped(int position)
{
    if (position != options.selected)
        selectionHaptic();
    if (options.onSelect)
        options.onSelect(position);
}

void TambrixSegmentedControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 20, 20);
    painter.setClipPath(clip);
    const QRectF track(rect());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFFE4E4E4));
    painter.drawRoundedRect(track, 16, 16);
    // The inner glow: the glow colour fading in from the track's edge.
    for (int i = 0; i < 4; ++i)
    {
        QColor glow = options.glowColor;
        // The opacity runs 0.35, 0.57, 0.78, 1.0 while each rectangle is one pixel further in, so
        // the last one covers the middle fully. Any alpha in the glow colour itself is
        // overwritten.
        glow.setAlphaF(0.35 + 0.65 * i / 3.0);
        painter.setBrush(glow);
        painter.drawRoundedRect(track.adjusted(1 + i, 1 + i, -1 - i, -1 - i), 16 - i, 16 - i);
    }
}
