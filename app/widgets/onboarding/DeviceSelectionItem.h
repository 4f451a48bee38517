#pragma once

#include <QAbstractButton>
#include <QPixmap>

// One card of the device choice: a square button with rounded corners and a thin grey border, its picture
// (80 points; 64 in a window at most 320 wide) above its label.
class DeviceSelectionItem : public QAbstractButton
{
    Q_OBJECT

public:
    DeviceSelectionItem(std::function<void()> action, const QString& assetPath, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    int imageSide() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
};
