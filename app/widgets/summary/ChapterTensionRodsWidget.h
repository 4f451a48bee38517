#pragma once

#include "models/classes/FrameSequence.h"
#include "models/provider/AnimatedImageModel.h"

#include <QWidget>

#include <array>
#include <functional>

class Tween;

// The row of four tension rods that heads a basic or moderate summary: the earned rods in colour, the others
// as grey silhouettes. Animated (the run summary only), the earned rods play their animation one after the
// other, each once.
class ChapterTensionRodsWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int tensionRods READ tensionRods)
public:
    static constexpr int rodCount = 4;
    static constexpr int frameSteps = 38;
    static constexpr double lastStep = 37;
    static constexpr int playMs = 1000;
    static constexpr std::array<int, rodCount> startDelaysMs { 30, 210, 330, 480 };
    static inline const QColor silhouette { 0xFFC9C9C9 };

    // The decoded frames of rod k (0 to 3); none when not loaded. By default the application's animated images.
    using FrameSource = std::function<const FrameSequence*(int rod)>;

    ChapterTensionRodsWidget(int tensionRods, bool animated, QSizeF cell, QWidget* parent = nullptr,
        FrameSource frames = {});
    ~ChapterTensionRodsWidget() override;

    // A rebuild: the starts are scheduled again, but a rod that has started does not start over.
    void setTensionRods(int tensionRods);

    static QString staticImage(int rod);
    int tensionRods() const { return earned; }
    // Rod k's animation position in frame steps (0 to 37).
    double rodValue(int k) const;
    bool rodRunning(int k) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void scheduleStarts();

    int earned;
    bool animated;
    QSizeF cell;
    FrameSource frames;
    std::array<Tween*, rodCount> rods {};
    // The earned rods' whole sequences, from the view's start until each has played.
    std::array<AnimatedImageModel::FramesHold, rodCount> holds {};
    bool disposed = false;
};
