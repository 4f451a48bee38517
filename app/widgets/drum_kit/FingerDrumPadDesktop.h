#pragma once

#include "models/classes/FingerDrummingLayout.h"

#include <QPointer>
#include <QWidget>

class DrumKitTarget;
class DrumPadRow;
class QVBoxLayout;

// The 4 × 4 finger pads of the selected kit, labelled with the keys that play them. Shown by the on-screen
// kit while finger drumming is on; rebuilt when a notification of the kit model changes the pads or their keys
// (kit, handedness, keyboard), never for the many notifications of a kit's load progress.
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
    void kitChanged();

    // What the rows were built from.
    std::vector<FingerDrummingLayout::Pad> builtPads;
    QString builtKeys;

    QPointer<DrumKitTarget> kit;
    QVBoxLayout* rows;
};
