#pragma once

class QWidget;

// The sizes every onboarding page shares. A window at most 375 points wide is compact and gets the compact
// values.
namespace OnboardingLayout {

constexpr int compactWidth = 375;
constexpr int mediaHeight = 454;
constexpr int cardMaxWidth = 750;
constexpr int cardMaxHeight = 830;
constexpr int bottomCardMaxWidth = 376;
constexpr int bottomCardHeight = 376;
constexpr int compactBottomCardHeight = 320;
constexpr int tallBottomCardHeight = 450;

bool isCompact(const QWidget* context);
// The bottom card's least height: 450 when tall, else 320 compact, else 376.
int bottomCardMinHeight(bool tallContent, bool compact);

} // namespace OnboardingLayout
