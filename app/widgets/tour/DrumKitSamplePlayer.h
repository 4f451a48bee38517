#pragma once

#include "models/enums/DrumKitExplanationItemType.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class SampleModel;
class QLabel;

// The sample of a tour item: a play or pause button, the progress of the preview and its remaining time.
// The sample goes to the engine as a looping second track; playback starts 1 s later unless the preview
// was stopped in between.
class DrumKitSamplePlayer : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int height = 32;
    static constexpr qsizetype missingBelowBytes = 1001; // a sample of at most 1000 bytes counts as missing
    static constexpr int startDelayMs = 1000;

    DrumKitSamplePlayer(DrumKitExplanationItemType item, QWidget* parent);

    void setItem(DrumKitExplanationItemType item);
    void press();
    double progress() const;
    QString remainingText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF buttonRect() const { return QRectF(0, 0, height, height); }

    DrumKitExplanationItemType item;
    SampleModel& sample;
};
