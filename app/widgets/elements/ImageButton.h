#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A borderless button that shows one asset image at a fixed size.
class ImageButton : public QAbstractButton
{
    Q_OBJECT
public:
    ImageButton(const QString& assetPath, QSize size, QWidget* parent = nullptr);
    QSize sizeHint() const override { return imageSize; }
    const QString& assetPath() const { return path; }
    // Shows another image of the same size.
    void setAssetPath(const QString& assetPath);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path;
    QSize imageSize;
    QPixmap image;
    qreal imageRatio = 0;
};
