/*
 * Hosts a video view and fits its box to the clip's shape. Both a resize and a change of the
 * clip's size lead to place(), which works the box out afresh, so the two may come in either
 * order.
 */
#include "OnboardingVideoArea.h"

#include "widgets/video/VideoView.h"

#include <algorithm>

OnboardingVideoArea::OnboardingVideoArea(const QString& address, Anchor placement, QWidget* parent)
    : QWidget(parent), anchor(placement)
{
    setObjectName("onboardingVideoArea");
    VideoView::Options options;
    options.address = address;
    options.topCornerRadius = cornerRadius;
    video = new VideoView(options, this);
    connect(video->player(), &MpvPlayer::videoSizeChanged, this, &OnboardingVideoArea::place);
}

void OnboardingVideoArea::resizeEvent(QResizeEvent*) { place(); }

void OnboardingVideoArea::place()
{
    // Until the clip tells its shape, the box fills the area.
    const QSize picture = video->player()->videoSize();
    // The empty check also prevents a division by zero. A 400-wide area with a 1920 by 1080 clip
    // gives 400 * 1080 / 1920 = 225, cut to the area's height if that is less.
    const int boxHeight = picture.isEmpty() ? height() : std::min(height(), width() * picture.height() / picture.width());
    const QWidget* shown = window();
    const bool atBottom = anchor == Anchor::bottomWhenShort && shown != nullptr && shown->height() < shortWindowHeight;
    video->setGeometry(0, atBottom ? height() - boxHeight : 0, width(), boxHeight);
}
