/*
 * Builds the chips once, in the constructor and in the order given; a null tag is skipped, so
 * chips() can be shorter than the list passed in.
 */
#include "PracticeSkillTags.h"

#include "widgets/classroom/KorvantaFilterChip.h"
#include "widgets/elements/FlowLayout.h"

PracticeSkillTags::PracticeSkillTags(const std::vector<std::shared_ptr<const SkillTagResponse>>& tags, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("practiceSkillTags"));
    auto* flow = new FlowLayout(gap, gap, this);
    for (const auto& tag : tags)
    {
        if (tag == nullptr)
            continue;
        // The tag picker's chip, not selected and without a callback.
        QWidget* chip = new KorvantaFilterChip(false, tag, {}, this);
        // Presses go to whatever lies beneath the chip.
        chip->setAttribute(Qt::WA_TransparentForMouseEvents);
        flow->addWidget(chip);
        shown.push_back(chip);
    }
}
