#pragma once

#include <QWidget>

class QLabel;

// A list row: a round grey dot, a 12-point gap and the text, wrapping within the rest of the width.
class BulletWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int dotSize = 8;
    static constexpr int gap = 12;

    explicit BulletWidget(const QString& text, QWidget* parent = nullptr);
    QLabel* label() const { return textLabel; }

private:
    QLabel* textLabel = nullptr;
};
