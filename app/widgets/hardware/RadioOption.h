#pragma once

#include <QAbstractButton>

// A radio mark followed, 4 points on, by its title; pressing it reports the choice. The mark is on when the
// owner says so: the option keeps no state of its own.
class RadioOption : public QAbstractButton
{
    Q_OBJECT
public:
    explicit RadioOption(QWidget* parent = nullptr);

    void setOn(bool on);
    bool isOn() const { return marked; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool marked = false;
};
