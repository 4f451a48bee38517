#pragma once

#include "models/database/Chapter.h"

#include <QColor>
#include <QWidget>

#include <optional>

// The box beside a chapter's drum head on the course path: the song title, the chapter title and the
// chapter's tension rods out of 8, aligned away from the drum head. Greyer while the chapter is locked; an
// unlock value lightens it as the chapter opens.
class ChapterItemDetailsWidget : public QWidget
{
    Q_OBJECT
    // The painted count of earned rods, for the window's readers.
    Q_PROPERTY(QString rodsText READ rodsText)
    // Whether the box has the locked look, for the window's readers.
    Q_PROPERTY(bool locked READ locked)

public:
    static constexpr int headGap = 128;
    static constexpr int cornerRadius = 20;
    static inline const QColor lockedColour { 0xFFE8E8E8 };
    static inline const QColor openColour { 0xFFF8F8F8 };

    struct Inputs
    {
        bool headOnLeft = true;
        Chapter chapter {};
        bool locked = false;
        std::optional<double> unlockValue {};
    };

    explicit ChapterItemDetailsWidget(Inputs inputs, QWidget* parent = nullptr);

    void setInputs(Inputs inputs);
    const Inputs& inputs() const { return current; }
    QColor backgroundColour() const;
    QString rodsText() const;
    bool locked() const { return current.locked; }
    // The box, from the gap on the drum head's side to the far edge.
    QRectF boxRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Inputs current;
};
