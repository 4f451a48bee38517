/*
 * Checks how the filter model loads, groups and selects skill tags, with a fake fetch in place of
 * the server. The fixture hands the model a coroutine that returns a copy of a fixed answer or
 * throws, so a test steers it through `answer` and `fail` and counts calls in `fetches`. Tests
 * fetch first, then take tag pointers from the model's lists and pass those same pointers back to
 * change the selection.
 */
#include "models/provider/SkillTagFilterModel.h"

#include <QCoroTask>
#include <gtest/gtest.h>

namespace {

SkillTagResponse tag(int id, SkillTagType type, const char* name)
{
    SkillTagResponse t;
    t.id = id;
    t.type = type;
    t.name = name;
    return t;
}

QStringList names(const std::vector<SkillTagFilterModel::SkillTag>& tags)
{
    QStringList list;
    for (const auto& t : tags)
        list << t->name;
    return list;
}

} // namespace

// The fake server answers at once; `fail` makes it throw.
class SkillTagFilterModelTest : public ::testing::Test
{
protected:
    // The lambda reads members declared further down; that works because it runs only when a fetch
    // is started, after the fixture is fully built.
    SkillTagFilterModel model { [this]() -> QCoro::Task<std::vector<SkillTagResponse>> {
        ++fetches;
        if (fail)
            throw std::runtime_error("offline");
        co_return std::vector<SkillTagResponse>(answer); // a copy: a returned lvalue is moved from
    } };
    std::vector<SkillTagResponse> answer { tag(1, SkillTagType::groove, "Shuffle"), tag(2, SkillTagType::fill, "Tom fill"),
        tag(3, SkillTagType::groove, "Rock groove"), tag(4, SkillTagType::fill, "Crash fill") };
    bool fail = false;
    int fetches = 0;
};

TEST_F(SkillTagFilterModelTest, FetchSortsByNameAndSplitsByType)
{
    EXPECT_TRUE(model.grooves().empty()) << "no list yet";
    int notifications = 0;
    QObject::connect(&model, &SkillTagFilterModel::changed, [&] { ++notifications; });
    // Not awaited: the fake never suspends, so the sorted list is already in place when the next
    // line runs.
    model.fetchAllSkillTags();
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(names(*model.allTags()), (QStringList { "Crash fill", "Rock groove", "Shuffle", "Tom fill" }));
    EXPECT_EQ(names(model.grooves()), (QStringList { "Rock groove", "Shuffle" }));
    EXPECT_EQ(names(model.tagsWithType(SkillTagType::fill)), (QStringList { "Crash fill", "Tom fill" }));
}

TEST_F(SkillTagFilterModelTest, SelectionKeepsTickOrderAndClearsByType)
{
    model.fetchAllSkillTags();
    const auto grooves = model.grooves();
    const auto fills = model.fills();
    // The lists are sorted by name, so grooves[1] is Shuffle and fills[0] is Crash fill. The
    // second tick of grooves[0] below must not add a duplicate.
    model.updateSelection(grooves[1], true);
    model.updateSelection(fills[0], true);
    model.updateSelection(grooves[0], true);
    model.updateSelection(grooves[0], true);
    EXPECT_EQ(names(model.selectedTags()), (QStringList { "Shuffle", "Crash fill", "Rock groove" }));
    EXPECT_EQ(names(model.selectedTagsWithType(SkillTagType::fill)), QStringList { "Crash fill" });

    model.clearTags(SkillTagType::groove);
    EXPECT_EQ(names(model.selectedTags()), QStringList { "Crash fill" });
    model.updateSelection(fills[0], false);
    EXPECT_TRUE(model.selectedTags().empty());
}

TEST_F(SkillTagFilterModelTest, TagsOfAnotherFetchAreOtherTags)
{
    model.fetchAllSkillTags();
    const auto oldShuffle = model.grooves()[1];
    model.updateSelection(oldShuffle, true);
    model.fetchAllSkillTags();
    const auto newShuffle = model.grooves()[1];
    EXPECT_EQ(newShuffle->name, oldShuffle->name);
    // The second fetch built new tag objects and the selection compares pointers, so unticking the
    // new Shuffle leaves the old one selected.
    model.updateSelection(newShuffle, false);
    EXPECT_EQ(model.selectedTags().size(), 1u) << "equal values are not the same tag";
}

TEST_F(SkillTagFilterModelTest, ResetAndFailedFetch)
{
    model.fetchAllSkillTags();
    model.updateSelection(model.fills()[0], true);
    int notifications = 0;
    QObject::connect(&model, &SkillTagFilterModel::changed, [&] { ++notifications; });
    model.reset();
    EXPECT_EQ(notifications, 0);
    EXPECT_TRUE(model.grooves().empty());
    EXPECT_TRUE(model.selectedTags().empty());

    fail = true;
    model.fetchAllSkillTags();
    // One fetch before the reset and one that failed: the counter goes up before the throw.
    EXPECT_EQ(fetches, 2);
    EXPECT_FALSE(model.allTags());
    EXPECT_EQ(notifications, 0);
}
