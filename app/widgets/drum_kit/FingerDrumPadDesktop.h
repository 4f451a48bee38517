#pragma once

#include <QPointer>
#include <QWidget>

class DrumKitTarget;
class DrumPadRow;
class QVBoxLayout;

// The 4 × 4 finger pads of the selected kit, labelled with the keys that play them. Shown by the on-screen
// kit while finger drumming is on; rebuilt whenever the kit model notifies (kit, handedness, keys, switch).
class FingerDrumPadDesktop : public QWidget
{
    Q_OBJECT

public:
    explicit FingerDrumPadDesktop(QWidget* parent = nullptr);

    DrumPadRow* row(int index) const;
    void rebuild();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void place();

    QPointer<DrumKitTarget> kit;
    QVBoxLayout* rows;
};
