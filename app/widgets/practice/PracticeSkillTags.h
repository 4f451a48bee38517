#pragma once

#include "models/responses/SkillTagResponse.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// A loop's skill tags as chips that wrap into lines, 10 points apart both ways. The chips do not react to
// clicks.
class PracticeSkillTags : public QWidget
{
    Q_OBJECT
public:
    static constexpr int gap = 10;

    // Builds one chip (not selected, without a callback) for a tag. Until the tag picker's chip is installed
    // here, each chip is a labelled stand-in showing the tag's name.
    using ChipFactory = std::function<QWidget*(const SkillTagResponse& tag, QWidget* parent)>;
    static void setChipFactory(ChipFactory factory);

    explicit PracticeSkillTags(const std::vector<std::shared_ptr<const SkillTagResponse>>& tags, QWidget* parent = nullptr);

    const std::vector<QWidget*>& chips() const { return shown; }

private:
    std::vector<QWidget*> shown;
};
