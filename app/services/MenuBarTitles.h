#pragma once

#include "EncodableValue.h"

#include <QObject>

class AppLocalizations;
class LocalizationScope;
class TambrixInteropSender;

// The host's menu bar speaks the interface language: its titles are handed to the host at start and again
// after every change of language. The host keeps them and uses them for the play-state titles too.
class MenuBarTitles
{
public:
    static void follow(TambrixInteropSender& sender, LocalizationScope& scope, QObject* context);
    // Item name to title: the three menus, every command and the two titles of the play/pause item.
    static tambrix::EncodableMap titles(const AppLocalizations& texts);
};
