#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Kinds of skill tag, in the order the server knows them.
enum class SkillTagType
{
    groove,
    fill,
};

// One skill tag as the server gives it; a type text other than "Groove" and "Fill" fails the reading.
struct SkillTagResponse
{
    int id = 0;
    SkillTagType type = SkillTagType::groove;
    QString name;

    static SkillTagResponse fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const SkillTagResponse&) const = default;
};
