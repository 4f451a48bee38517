/*
 * Loads the skill tags through an injectable request and filters them by type, next to a separate
 * list of ticked tags. A fetch replaces only the tag list and leaves the selection alone. The
 * filters copy shared pointers, not tags, so what tagsWithType returns can be handed to
 * updateSelection and is recognised there by identity.
 */
#include "SkillTagFilterModel.h"

#include "services/api/services/CoursesApiService.h"

#include <QDebug>

#include <algorithm>

// An empty function, which is what the header's default argument gives, selects the course
// service.
SkillTagFilterModel::SkillTagFilterModel(Fetch fetch)
    : fetchTags(fetch ? std::move(fetch) : Fetch([] { return CoursesApiService::getAllSkillTags(); }))
{
}

void SkillTagFilterModel::fetchAllSkillTags()
{
    fetch(); // not waited for
}

QCoro::Task<> SkillTagFilterModel::fetch()
{
    // The model can be destroyed while the request is under way; members may be touched after the
    // co_await only once this pointer has been checked.
    QPointer<SkillTagFilterModel> self(this);
    std::vector<SkillTagResponse> fetched;
    try
    {
        fetched = co_await fetchTags();
    }
    catch (const std::exception& error)
    {
        qDebug() << "Skill tags not fetched:" << error.what();
        // Ends without a signal, and no member has been touched, so the check of self is not
        // needed on this path.
        co_return;
    }
    if (!self)
        co_return;
    std::vector<SkillTag> list;
    for (SkillTagResponse& tag : fetched)
        list.push_back(std::make_shared<const SkillTagResponse>(std::move(tag)));
    // Tags with equal names keep the order in which the server sent them.
    std::stable_sort(list.begin(), list.end(), [](const SkillTag& a, const SkillTag& b) { return a->name < b->name; });
    tags = std::move(list);
    emit changed();
}

void SkillTagFilterModel::reset()
{
    selection.clear();
    // Back to none, which differs from an empty list: a successful fetch without tags leaves an
    // empty list.
    tags.reset();
}

std::vector<SkillTagFilterModel::SkillTag> SkillTagFilterModel::tagsWithType(SkillTagType type) const
{
    std::vector<SkillTag> result;
    if (tags)
        std::copy_if(tags->begin(), tags->end(), std::back_inserter(result), [type](const SkillTag& tag) { return tag->type == type; });
    return result;
}

std::vector<SkillTagFilterModel::SkillTag> SkillTagFilterModel::selectedTagsWithType(SkillTagType type) const
{
    std::vector<SkillTag> result;
    // Copies in selection order, so the result follows the ticking and not the names.
    std::copy_if(selection.begin(), selection.end(), std::back_inserter(result), [type](const SkillTag& tag) { return tag->type == type; });
    return result;
}

void SkillTagFilterModel::updateSelection(const SkillTag& tag, bool selected)
{
    // Pointer comparison: the same tag only as the same object.
    const auto found = std::find(selection.begin(), selection.end(), tag);
    // Ticking a ticked tag or unticking an absent one leaves the list as it is, so it holds no
    // duplicates; the signal goes out in those cases too.
    if (selected && found == selection.end())
        selection.push_back(tag);
    else if (!selected && found != selection.end())
        selection.erase(found);
    emit changed();
}

void SkillTagFilterModel::clearTags(SkillTagType type)
{
    // Unticks the tags of this type; the fetched list and the ticks of other types stay.
    std::erase_if(selection, [type](const SkillTag& tag) { return tag->type == type; });
    emit changed();
}
