/*
 * Sends the menu titles in the current language to the host, once at start and again whenever the
 * localization scope reports a change. Each refresh builds the whole map anew and sends it without
 * waiting for the answer.
 */
#include "MenuBarTitles.h"

#include "LocalizationScope.h"
#include "TambrixInteropSender.h"

#include <QDebug>

namespace {

// The map is taken by value so that the coroutine owns it while it waits; the sender is only
// referenced and must outlive the call.
QCoro::Task<> send(TambrixInteropSender& sender, tambrix::EncodableMap titles)
{
    const tambrix::MethodReply reply = co_await sender.setMenuTitles(std::move(titles));
    // A host without a menu bar of ours (a test's) answers "not implemented": its menus stay as they are.
    if (reply.kind == tambrix::MethodReply::Kind::Error)
        qDebug() << "The host kept its menu titles:" << QString::fromStdString(reply.errorCode);
}

} // namespace

tambrix::EncodableMap MenuBarTitles::titles(const AppLocalizations& texts)
{
    // The first of each pair is the key the host looks up, so it stays the same in every language;
    // only the second is translated.
    const std::pair<const char*, QString> items[] = {
        { "applicationMenu", texts.menuApplication() },
        { "preferencesPressed", texts.menuPreferences() },
        { "quit", texts.menuQuit() },
        { "songMenu", texts.menuSong() },
        { "pause", texts.menuPause() },
        { "resume", texts.menuResume() },
        { "restartPressed", texts.menuRestart() },
        { "nextSectionPressed", texts.menuNextSection() },
        { "previousSectionPressed", texts.menuPreviousSection() },
        { "toggleMetronomePressed", texts.menuMetronome() },
        { "openVolumeSettingsPressed", texts.menuVolumeSettings() },
        { "openTempoSettingsPressed", texts.menuTempoSettings() },
        { "openSectionSettingsPressed", texts.menuSectionSettings() },
        { "helpMenu", texts.menuHelp() },
        { "sendEmailPressed", texts.menuContactSupport() },
        { "openAccountPressed", texts.menuOpenAccount() },
    };
    tambrix::EncodableMap map;
    for (const auto& [name, title] : items)
        map.emplace(tambrix::EncodableValue(std::string(name)), tambrix::EncodableValue(title.toStdString()));
    return map;
}

void MenuBarTitles::follow(TambrixInteropSender& sender, LocalizationScope& scope, QObject* context)
{
    const auto refresh = [&sender, &scope] { send(sender, titles(scope.localizations())); };
    // The connection ends with the context object. The lambda holds references to the sender and
    // the scope, so both must live at least as long as the context.
    QObject::connect(&scope, &LocalizationScope::changed, context, refresh);
    refresh();
}
