#pragma once

#include "models/responses/SkillTagResponse.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>

#include <memory>
#include <optional>
#include <vector>

// Every skill tag and the tags a teacher ticked in the homework picker, in the order they were ticked. A
// tag is the same tag only as the same object: a new fetch replaces the objects, so a selection made from
// an older list matches nothing of the new one.
class SkillTagFilterModel : public QObject
{
    Q_OBJECT

public:
    using SkillTag = std::shared_ptr<const SkillTagResponse>;
    // The server's tag list; by default the course service's.
    using Fetch = std::function<QCoro::Task<std::vector<SkillTagResponse>>()>;

    explicit SkillTagFilterModel(Fetch fetch = {});

    const std::optional<std::vector<SkillTag>>& allTags() const { return tags; }
    const std::vector<SkillTag>& selectedTags() const { return selection; }

    // Asks the server and, when the answer arrives, keeps its tags sorted by name and notifies. Not waited
    // for; a failed request leaves everything as it was.
    void fetchAllSkillTags();
    // Without a notification.
    void reset();

    std::vector<SkillTag> fills() const { return tagsWithType(SkillTagType::fill); }
    std::vector<SkillTag> grooves() const { return tagsWithType(SkillTagType::groove); }
    std::vector<SkillTag> tagsWithType(SkillTagType type) const;
    std::vector<SkillTag> selectedTagsWithType(SkillTagType type) const;
    void updateSelection(const SkillTag& tag, bool selected);
    void clearTags(SkillTagType type);

signals:
    void changed();

private:
    QCoro::Task<> fetch();

    Fetch fetchTags;
    std::optional<std::vector<SkillTag>> tags;
    std::vector<SkillTag> selection;
};
