#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class TambrixSwitch;

// One twist gesture: its name in bold over what it does, and the switch that turns it on. The switch shows
// the kit's value; a tap reports the wanted value, which the row's owner applies.
class TwistGestureRow : public QWidget
{
    Q_OBJECT
public:
    TwistGestureRow(std::function<void(bool wanted)> onToggled, QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& description);
    void setValue(bool on);
    bool value() const;

    QLabel* titleLabel() const { return title; }
    QLabel* descriptionLabel() const { return description; }
    TambrixSwitch* toggle() const { return switchControl; }

private:
    QLabel* title = nullptr;
    QLabel* description = nullptr;
    TambrixSwitch* switchControl = nullptr;
};
