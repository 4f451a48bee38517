/*
 * Shows a cover-fitted clip above the space kept for the bottom card, setting the clip's geometry
 * and the widget's mask on each resize.
 */
#include "OnboardingVideoOverlay.h"

#include "OnboardingLayout.h"
#include "OnboardingVideoArea.h"
#include "widgets/video/VideoView.h"

#include <algorithm>

OnboardingVideoOverlay::OnboardingVideoOverlay(const QString& address, QWidget* parent) : QWidget(parent)
{
    setObjectName("onboardingVideoOverlay");
    VideoView::Options options;
    options.address = address;
    options.fit = MpvPlayer::Fit::cover;
    options.topCornerRadius = OnboardingVideoArea::cornerRadius;
    video = new VideoView(options, this);
}

void OnboardingVideoOverlay::resizeEvent(QResizeEvent*)
{
    const int bottomMargin = OnboardingLayout::bottomCardMinHeight(false, OnboardingLayout::isCompact(this));
    video->setGeometry(0, 0, width(), std::max(0, height() - bottomMargin));
    // Qt reads an empty region as no mask, which would let the overlay cover the whole card, so an
    // empty clip gets a one-pixel mask instead.
    setMask(video->geometry().isEmpty() ? QRegion(0, 0, 1, 1) : QRegion(video->geometry()));
}
