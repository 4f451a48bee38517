#pragma once

#include <QWidget>

class VideoView;

// A clip laid over the sheet's card from its top down to the top of the bottom card (376 points above the
// card's bottom, 320 in a compact window), covering that area, its top corners rounded. Only the clip takes
// the pointer, so the bottom card's buttons stay reachable.
class OnboardingVideoOverlay : public QWidget
{
    Q_OBJECT

public:
    explicit OnboardingVideoOverlay(const QString& address, QWidget* parent = nullptr);

    VideoView* view() const { return video; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    VideoView* video;
};
