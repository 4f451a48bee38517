#pragma once

#include <QPixmap>
#include <QWidget>

// The connected-device badge: three raised concentric discs (264, 194 and 126 points) with the connected
// sensor's picture in the innermost one, drawn at the given scale.
class ConnectDeviceWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int outerDisc = 264;
    static constexpr int middleDisc = 194;
    static constexpr int innerDisc = 126;

    explicit ConnectDeviceWidget(qreal scale = 1.0, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal scale;
    QPixmap picture;
};
