#pragma once

#include "SettingsRow.h"
#include "models/requests/UpdateUserRequest.h"

#include <QCoroTask>
#include <QStringList>

#include <functional>

class QWidget;

// What the settings page reaches beyond itself: the pages behind its rows, the sign-out and profile requests,
// the private-account question, the replayed first-run flow and the website links. Pages of other areas are
// registered by the issue that builds them; until then a row opens a labelled placeholder page.
struct SettingsHooks
{
    using PageBuilder = std::function<QWidget*()>;

    // The page behind a row, or none for the placeholder.
    std::function<PageBuilder(SettingsRowKind kind)> pageFor;
    // Posts the sign-out; when it succeeds the user state is cleared. Throws on failure.
    std::function<QCoro::Task<>()> logOut;
    // Sends a profile change; the stored user is replaced with the answer. Throws on failure.
    std::function<QCoro::Task<>(UpdateUserRequest request)> updateUser;
    // The private-account confirmation: true when confirmed.
    std::function<QCoro::Task<bool>(QWidget* context)> confirmPrivateAccount;
    // The first-run flow, pushed modally on the root navigator; completes when it is closed.
    std::function<QCoro::Task<>(QWidget* root)> openOnboarding;
    std::function<void(bool enabled)> setFingerDrumming;
    std::function<void(QWidget* context)> openSetupHelp;
    std::function<void(QWidget* context)> openFaq;
    std::function<void(QWidget* context)> sendSupportEmail;
    // The drop-down of the languages page: shows `current` among `entries` and hands over a chosen entry.
    std::function<QWidget*(QStringList entries, QString current, std::function<void(QString)> onChosen)> makePicker;
    // Fetches the server's content again after a change of language: the signed-in user's data for a
    // verified account, the signed-out content otherwise. Throws on failure, with the stored content kept.
    std::function<QCoro::Task<>(bool verified)> reloadContent;

    static SettingsHooks& shared();
    // Every hook back to the application's own (tests start from here).
    static void reset();
    // Registers the page behind a row; an empty builder restores the placeholder.
    static void setPage(SettingsRowKind kind, PageBuilder build);
};
