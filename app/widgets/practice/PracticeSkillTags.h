#pragma once

#include "models/responses/SkillTagResponse.h"

#include <QWidget>

#include <memory>
#include <vector>

// A loop's skill tags as chips that wrap into lines, 10 points apart both ways. The chips do not react to
// clicks.
class PracticeSkillTags : public QWidget
{
    Q_OBJECT
public:
    static constexpr int gap = 10;

    explicit PracticeSkillTags(const std::vector<std::shared_ptr<const SkillTagResponse>>& tags, QWidget* parent = nullptr);

    const std::vector<QWidget*>& chips() const { return shown; }

private:
    std::vector<QWidget*> shown;
};
