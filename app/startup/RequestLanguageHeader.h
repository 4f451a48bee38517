#pragma once

#include <QObject>

class ApiClient;
class LanguageModel;
class LocalizationScope;

// Keeps the REST client's "language" header on the chosen language, or on the shown one while the user
// follows the system. The client computes its headers once, so each change of either is handed on here.
class RequestLanguageHeader
{
public:
    static void follow(ApiClient& client, LanguageModel& language, LocalizationScope& scope, QObject* context);
    static void update(ApiClient& client, const LanguageModel& language, const LocalizationScope& scope);
};
