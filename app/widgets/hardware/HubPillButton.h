#pragma once

#include <QAbstractButton>

#include <functional>

// A raised white pill 48 points high with an icon and a one-line label centred in it: the buttons of the
// sensor hub's bottom bar.
class HubPillButton : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int pillHeight = 48;
    using PaintIcon = std::function<void(QPainter&, QRectF)>;

    HubPillButton(QSizeF iconSize, PaintIcon icon, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF iconSize;
    PaintIcon paintIcon;
};
