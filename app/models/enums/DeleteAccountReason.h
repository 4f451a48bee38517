#pragma once

#include <QString>

#include <array>

class AppLocalizations;

// Why a user deletes the account, in the order the page offers them. The member's name is what the server
// receives as the reason.
enum class DeleteAccountReason
{
    notUsing,
    technicalIssues,
    competitorsApp,
    marketing,
    personal,
    customerSupport,
    subscription,
    other,
};

namespace DeleteAccountReasonContent {

inline constexpr std::array<DeleteAccountReason, 8> all { DeleteAccountReason::notUsing,
    DeleteAccountReason::technicalIssues, DeleteAccountReason::competitorsApp, DeleteAccountReason::marketing,
    DeleteAccountReason::personal, DeleteAccountReason::customerSupport, DeleteAccountReason::subscription,
    DeleteAccountReason::other };

QString description(DeleteAccountReason reason, const AppLocalizations& texts);
// "notUsing", "technicalIssues", …: the reason as the server receives it.
QString memberName(DeleteAccountReason reason);
// The reasons that ask the user to say more; Delete waits for a comment under them.
bool needsComment(DeleteAccountReason reason);

} // namespace DeleteAccountReasonContent
