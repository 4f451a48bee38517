#pragma once

#include "models/enums/ColoredDrumKitItemType.h"
#include "utils/painters/DrumPadPainter.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class NotesTarget;
class QVariantAnimation;

// One finger pad. A pad with a drum plays it on a mouse press and glows while held; a key press of its label
// (reported through the notes model's pressed keys) flashes it for 100 ms. Blank filler pads only fill the row.
class DrumPadWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int animationMs = 100;

    DrumPadWidget(std::optional<ColoredDrumKitItemType> type, std::optional<int> padSize, std::optional<QString> label,
        QWidget* parent = nullptr);

    std::optional<ColoredDrumKitItemType> type() const { return look.type; }
    std::optional<QString> label() const { return look.label; }
    qreal animationValue() const { return look.animation; }
    bool isPressed() const { return pressed; }
    const DrumPadPainter& painter() const { return look; }
    // A blank filler fades out towards its row's edges (see DrumPadPainter::fade).
    void setFade(const DrumPadPainter::FadeSpan& span);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void notesChanged();
    void runForward();

    DrumPadPainter look;
    bool pressed = false;
    QVariantAnimation* animation;
    QPointer<NotesTarget> notes;
};
