#pragma once

#include "StyledText.h"

#include <QWidget>

// A list row: a round grey dot, a 12-point gap and the text, wrapping within the rest of the width.
class BulletWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int dotSize = 8;
    static constexpr int gap = 12;

    explicit BulletWidget(const QString& text, QWidget* parent = nullptr);
    StyledText* label() const { return textLabel; }

private:
    StyledText* textLabel = nullptr;
};
