#pragma once

#include <QTransform>
#include <QWidget>

class ChapterDrumHeadWidget;
class Tween;

// The drum head of a passed challenging run: 300 ms after it is first shown it turns once about its vertical
// centre line in perspective (500 ms), showing the grey head for the first half turn and the chapter's cover
// art from then on. Without the passed flag it stands still in the grey look.
class AnimatedChapterDrumHeadWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int turnMs = 500;
    static constexpr int startDelayMs = 300;
    static constexpr double perspective = 0.002;

    AnimatedChapterDrumHeadWidget(const QString& coverArtUrl, bool passed, QWidget* parent = nullptr);

    // The turn at animation value a (a whole turn over 0 to 1) about the vertical line through the centre.
    static QTransform turn(double a, QPointF centre);
    // Whether the head shows the earned look at value a: the other look for the first half turn. A head
    // without the passed flag never turns and stays grey (the first half's rule would show it earned).
    static bool showsEarned(double a, bool passed) { return passed && a >= 0.5; }

    double animationValue() const;
    bool earnedLookShown() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString coverArt;
    bool passed;
    bool started = false;
    ChapterDrumHeadWidget* head = nullptr;
    Tween* controller = nullptr;
};
