#pragma once

#include "models/classes/PackageInfo.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct TambrixEmbedder;
class ConnectivityMonitor;
class SettingsStore;
class TambrixApp;
class QWidget;

// The application's start, each step finished before the next begins: bind to the host's engine, the
// analytics and crash reports, the media player, the local database, the package information,
// the settings store, the version bookkeeping, the shared models, and finally the root view in the host's
// view. A step that fails ends the start before the UI runs.
class ApplicationStartup
{
public:
    struct Options
    {
        // Where the root is built (its layout receives it).
        QWidget* view = nullptr;
        // The host's messenger and native-messaging table; none in tests.
        const TambrixEmbedder* embedder = nullptr;
        PackageInfo packageInfo = PackageInfo::fromBuild();
        // None means the defaults in the user's folders.
        std::optional<QString> databasePath;
        SettingsStore* settings = nullptr;
        // Handed to the root (tests replace the engine lookup and the system's languages).
        std::function<void()> afterFirstFrame;
        std::optional<QStringList> systemLanguages;
        // Tests keep the process's message handler.
        bool routeToolkitErrors = true;
        // The source of connectivity changes that replay the offline queue; empty means the system's.
        std::function<std::unique_ptr<ConnectivityMonitor>()> connectivity;
    };

    // Completes with the root once it is in the view; a failing step is reported and rethrown. A seam left
    // empty by the installs of the shared-model step fails the start.
    static QCoro::Task<TambrixApp*> run(Options options);

    // "Table.member" of every seam (a piece one area reaches in another through a table, so that tests can
    // replace it or an include cycle is broken) still empty.
    static QStringList uninstalledSeams();
};
