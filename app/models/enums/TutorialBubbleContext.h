#pragma once

#include "TutorialBubbleType.h"

// The five introductions of the tutorial course, as opposed to the praise and the drums to hit now.
inline bool isTutorial(TutorialBubbleType type)
{
    switch (type)
    {
    case TutorialBubbleType::tutorial1:
    case TutorialBubbleType::tutorial2:
    case TutorialBubbleType::tutorial3:
    case TutorialBubbleType::tutorial4:
    case TutorialBubbleType::tutorial5: return true;
    case TutorialBubbleType::perfect:
    case TutorialBubbleType::hitNow: break;
    }
    return false;
}
