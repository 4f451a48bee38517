#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Kinds of skill tag, in the order the server knows them.
enum class SkillTagType
{
    groove,
    fill,
};

// One skill tag as the server gives it; a type text other than "Groove" and "Fill" fails the reading. Two
// records are the same tag only when they are the same object: the models hand tags around as shared
// pointers and compare those, so a tag of an older fetch never matches one of a newer fetch.
struct SkillTagResponse
{
    int id = 0;
    SkillTagType type = SkillTagType::groove;
    QString name;

    static SkillTagResponse fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};
