#pragma once

#include "models/provider/AnimatedImageModel.h"
#include "utils/painters/DrumHeadPainter.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <array>
#include <optional>

class CoverArtSource;
class Tween;

// A drum seen from above with its eight tension rods: the earned share of the rim coloured, the album art
// on the skin once the drum head is earned, a lock while the chapter is locked. Newly earned rods play one
// after the other and the rim fills to them over 2 s; an unlock value swells the drum and fades the lock.
class DrumHeadWidget : public QWidget
{
    Q_OBJECT

public:
    struct Inputs
    {
        qreal width = 375;
        qreal height = 432;
        int newRods = 0;
        int rods = 0; // basic plus moderate, 0 to 8
        QString imageUrl {};
        bool showCoverArt = false;
        bool locked = false;
        std::optional<double> unlockValue {}; // 0 to 1 while the chapter's unlock plays
    };

    static constexpr int fillMs = 2000;
    static constexpr int rodPlayMs = 500;
    // When the new rod k starts, after the first build.
    static constexpr std::array<int, 8> rodDelaysMs { 30, 210, 300, 390, 480, 540, 600, 690 };

    explicit DrumHeadWidget(const Inputs& inputs, QWidget* parent = nullptr);
    ~DrumHeadWidget() override;

    // A rebuild with new inputs: rods already earned stand still, a changed rod count jumps the fill to its
    // new end, new rods start only from their first frame.
    void setInputs(const Inputs& inputs);
    const Inputs& inputs() const { return current; }


    // The state the painter sees, for the reward tests.
    double rodValue(int k) const;
    bool rodRunning(int k) const;
    double fillValue() const;
    const DrumHeadPainter& painterState();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void syncScale();
    void fillPainter();

    Inputs current;
    std::array<Tween*, 8> rodAnimations {};
    // The new rods' whole sequences, decoded for this view.
    std::array<AnimatedImageModel::FramesHold, 8> rodHolds {};
    Tween* fill = nullptr;
    double fillFrom = 0;
    double fillTo = 0;
    int tensionRods = 0; // the rod count at creation (and after each jump)
    int previousScale = 0;
    CoverArtSource* coverArt = nullptr;
    DrumHeadPainter painter;
};
