#include "PracticeSkillTags.h"

#include "utils/styles/Theme.h"
#include "widgets/elements/FlowLayout.h"

#include <QLabel>

namespace {

PracticeSkillTags::ChipFactory& chipFactory()
{
    static PracticeSkillTags::ChipFactory factory;
    return factory;
}

QWidget* standInChip(const SkillTagResponse& tag, QWidget* parent)
{
    auto* label = new QLabel(tag.name, parent);
    label->setObjectName(QStringLiteral("skillTagChipPlaceholder"));
    label->setTextFormat(Qt::PlainText);
    QFont font = Theme::text(Theme::TextRole::bodyMedium).font();
    label->setFont(font);
    label->setContentsMargins(10, 4, 10, 4);
    label->setStyleSheet(QStringLiteral("#skillTagChipPlaceholder { color: #696969; background: white;"
                                        " border: 1px solid #696969; border-radius: 13px; }"));
    return label;
}

} // namespace

void PracticeSkillTags::setChipFactory(ChipFactory factory) { chipFactory() = std::move(factory); }

PracticeSkillTags::PracticeSkillTags(const std::vector<std::shared_ptr<const SkillTagResponse>>& tags, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("practiceSkillTags"));
    auto* flow = new FlowLayout(gap, gap, this);
    for (const auto& tag : tags)
    {
        if (tag == nullptr)
            continue;
        QWidget* chip = chipFactory() ? chipFactory()(*tag, this) : nullptr;
        if (chip == nullptr)
            chip = standInChip(*tag, this);
        chip->setAttribute(Qt::WA_TransparentForMouseEvents);
        flow->addWidget(chip);
        shown.push_back(chip);
    }
}
