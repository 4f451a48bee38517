#pragma once

#include <QAbstractButton>

// The hub's top-left button: the system's name followed by the information picture.
class DeviceInfoButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit DeviceInfoButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
