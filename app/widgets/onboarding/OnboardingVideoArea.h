#pragma once

#include <QWidget>

class VideoView;

// The media area of a clip page: the clip 454 points high at most, its top corners rounded, as wide as the
// area and as high as the clip's shape allows. It sits at the top of the area, or, for the pages that ask for
// it, at the bottom while the window is less than 800 points high.
class OnboardingVideoArea : public QWidget
{
    Q_OBJECT

public:
    enum class Anchor
    {
        top,
        bottomWhenShort,
    };

    static constexpr int shortWindowHeight = 800;
    static constexpr int cornerRadius = 20;

    OnboardingVideoArea(const QString& address, Anchor anchor, QWidget* parent = nullptr);

    VideoView* view() const { return video; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    VideoView* video;
    Anchor anchor;
};
