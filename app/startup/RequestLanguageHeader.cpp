/*
 * Writes one language code into both the public and the authenticated client, at once and again on
 * either change signal. The slot holds references, so client, language and scope must stay alive
 * while the connections to the context exist.
 */
#include "RequestLanguageHeader.h"

#include "LanguageResolution.h"
#include "LocalizationScope.h"
#include "models/provider/LanguageModel.h"
#include "services/api/ApiClient.h"

void RequestLanguageHeader::follow(ApiClient& client, LanguageModel& language, LocalizationScope& scope, QObject* context)
{
    const auto refresh = [&client, &language, &scope] { update(client, language, scope); };
    QObject::connect(&language, &LanguageModel::changed, context, refresh);
    QObject::connect(&scope, &LocalizationScope::changed, context, refresh);
    refresh();
}

void RequestLanguageHeader::update(ApiClient& client, const LanguageModel& language, const LocalizationScope& scope)
{
    // The chosen language wins; the scope's locale counts only when none is chosen.
    const QByteArray code = language.languageCode().value_or(LanguageResolution::languageCode(scope.locale())).toUtf8();
    client.publicClient().setDefaultHeader("language", code);
    client.authenticatedClient().setDefaultHeader("language", code);
}
