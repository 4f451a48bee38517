#pragma once

#include "utils/painters/LottiePainter.h"

#include <QPointer>
#include <QWidget>

class Tween;

// A vector animation drawn across the view's width at its aspect ratio (top-aligned), at the value of a
// controller. It is given a decoded composition, or loads an asset itself and reports loaded().
class LottieView : public QWidget
{
    Q_OBJECT
public:
    explicit LottieView(QWidget* parent = nullptr);

    void setComposition(std::shared_ptr<LottieComposition> composition);
    // Loads in the background; loaded() follows, also when the asset could not be played (then nothing shows).
    void loadAsset(const QString& assetPath);
    const std::shared_ptr<LottieComposition>& composition() const { return painter.composition(); }

    // The controller whose value picks the frame; none shows the first frame.
    void setController(Tween* controller);

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

signals:
    void loaded();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LottiePainter painter;
    QPointer<Tween> controller;
    QMetaObject::Connection controllerLink;
    int loadGeneration = 0;
};
