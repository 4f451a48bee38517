#pragma once

#include <QPointer>
#include <QWidget>

class DrumKitModel;
class DrumKitProgressIndicator;
class DrumKitWidget;
class QGraphicsOpacityEffect;
class QVariantAnimation;

// The free-play pane's kit with its load state: the kit fades out while a new one is prepared, shows at half
// strength with the load ring while the engine loads its samples, and returns at full strength.
class DrumKitLoadingWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int gapAbove = 64;
    static constexpr int gapBelow = 24;
    static constexpr int ringSize = 50;
    static constexpr int fadeMs = 300;

    explicit DrumKitLoadingWidget(qreal scale, QWidget* parent = nullptr);

    DrumKitWidget* kitView() const { return kit; }
    DrumKitProgressIndicator* ring() const { return indicator; }
    qreal kitOpacity() const;
    // The opacity the fade is heading for.
    qreal targetOpacity() const { return target; }

    QSize sizeHint() const override;

private:
    void refresh();

    qreal scale;
    QPointer<DrumKitModel> model;
    DrumKitWidget* kit;
    DrumKitProgressIndicator* indicator;
    QGraphicsOpacityEffect* fade;
    QVariantAnimation* fadeAnimation;
    qreal target = 1;
};
