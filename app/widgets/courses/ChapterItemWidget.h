#pragma once

#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "utils/painters/ChapterPathPainter.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class ChapterItemDetailsWidget;
class ChapterSongPreview;
class DrumHeadWidget;
class SampleModel;
class Tween;

// One chapter on the course path, 234 points high: the drum head and its details box (120), the song
// preview (34) and the dotted path down to the next chapter (80). Even chapters stand on the left with the
// path running right; odd ones are mirrored. The path segment fills while the chapter after a newly opened
// one is being reached, and that chapter's lock fades away a second later.
class ChapterItemWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int itemHeight = 234;
    static constexpr int topHeight = 120;
    static constexpr int previewHeight = 34;
    static constexpr int pathHeight = 80;
    static constexpr int headWidth = 168;
    static constexpr int headHeight = 107;
    static constexpr int pathMs = 1000;
    static constexpr int lockMs = 300;
    static constexpr int lockDelayMs = 1000;

    struct Inputs
    {
        Course course {};
        // The whole path: the lock looks read the previous chapter.
        std::vector<Chapter> chapters {};
        int index = 0;
        std::optional<int> unlockAnimationIndex {};
    };

    // The drum head lives on the layer (the path's column) so that its frame may reach beyond the item.
    ChapterItemWidget(Inputs inputs, SampleModel& samples, QWidget* layer, std::function<void(int)> onTap);
    ~ChapterItemWidget() override;

    // A rebuild: new records and the page's unlock index; runs the animations this asks for.
    void setInputs(Inputs inputs);
    // New counts of this chapter shown at once, without running or resetting the animations.
    void showCounts(const Chapter& chapter);
    // While a run's rewards are shown the segment keeps its look through any rebuild (a course refresh may
    // land meanwhile), so the unlock animation that may follow starts from it.
    void holdPath(bool held) { pathHeld = held; }

    const Chapter& chapter() const { return current.chapters[size_t(current.index)]; }
    int index() const { return current.index; }
    bool leftSide() const { return current.index % 2 == 0; }
    bool lockLook() const;
    std::optional<double> unlockValue() const;
    double pathProgress() const;
    ChapterPathPainter pathPainter() const;

    DrumHeadWidget* drumHead() const;
    ChapterItemDetailsWidget* details() const { return detailsBox; }
    ChapterSongPreview* preview() const { return previewButton; }
    Tween* pathAnimation() const { return pathTween; }
    Tween* lockedAnimation() const { return lockTween; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void runAnimations();
    void refreshViews();
    void placeHead();

    Inputs current;
    std::function<void(int)> onTap;
    Tween* pathTween = nullptr;
    Tween* lockTween = nullptr;
    ChapterItemDetailsWidget* detailsBox = nullptr;
    ChapterSongPreview* previewButton = nullptr;
    QPointer<DrumHeadWidget> head;
    ChapterPathPainter painted;
    bool pathHeld = false;
};
