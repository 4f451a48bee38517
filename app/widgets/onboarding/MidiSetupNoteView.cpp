/*
 * Draws a drum pad with either a hit picture or the number of a pending note on it.
 * setPendingNote() stores the note and asks for a repaint, and paintEvent() picks the content from
 * whether a note is present.
 */
#include "MidiSetupNoteView.h"

#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QPainter>

MidiSetupNoteView::MidiSetupNoteView(QWidget* parent)
    : QWidget(parent),
      pad(AssetPath::resource(QStringLiteral("assets/images/hardware/midi-setup-button.png"))),
      hit(AssetPath::resource(QStringLiteral("assets/images/hardware/setup-drum-hit.png")))
{
    setObjectName(QStringLiteral("midiSetupNoteView"));
    setFixedHeight(side);
}

void MidiSetupNoteView::setPendingNote(std::optional<int> note)
{
    // An unchanged note causes no repaint.
    if (note == pending)
        return;
    pending = note;
    update();
}

void MidiSetupNoteView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Centred across the width; a widget narrower than the box cuts it equally on both sides.
    const QRectF box((width() - side) / 2.0, 0, side, side);
    if (!pad.isNull())
        painter.drawPixmap(box, pad, pad.rect());
    // Tests for presence, not for the value: note 0 is drawn as "0".
    if (!pending)
    {
        if (!hit.isNull())
        {
            QSizeF size = hit.deviceIndependentSize();
            // The hit picture fits in half the box's width and height, so the pad stays visible
            // around it.
            size.scale(box.size() / 2, Qt::KeepAspectRatio);
            painter.drawPixmap(QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size), hit, hit.rect());
        }
        return;
    }
    QFont font = Theme::text(Theme::TextRole::headlineMedium).font();
    // Needs a theme font sized in pixels, since pixelSize() is -1 for one sized in points.
    font.setPixelSize(font.pixelSize() + 15);
    painter.setFont(font);
    painter.setPen(Theme::text(Theme::TextRole::headlineMedium).color);
    painter.drawText(box, Qt::AlignCenter, QString::number(*pending));
}
