/*
 * Gives each deletion reason its two texts, a translated one for the user and a fixed one for the
 * server, and tells which reasons need a comment. The functions keep no state and depend only on
 * their arguments.
 */
#include "DeleteAccountReason.h"

#include "AppLocalizations.h"

namespace DeleteAccountReasonContent {

QString description(DeleteAccountReason reason, const AppLocalizations& texts)
{
    switch (reason)
    {
    case DeleteAccountReason::notUsing: return texts.deletionReasonInactive();
    case DeleteAccountReason::technicalIssues: return texts.deletionReasonTechnical();
    case DeleteAccountReason::competitorsApp: return texts.deletionReasonCompetitor();
    case DeleteAccountReason::marketing: return texts.deletionReasonMarketing();
    case DeleteAccountReason::personal: return texts.deletionReasonPersonal();
    case DeleteAccountReason::customerSupport: return texts.deletionReasonSupport();
    case DeleteAccountReason::subscription: return texts.deletionReasonExpensive();
    case DeleteAccountReason::other: return texts.deletionReasonOther();
    }
    // Every member returns above, so only a value outside the enum gives an empty text.
    return {};
}

// The names are spelled out as literals, so they stay the same in every interface language.
// Renaming a member does not change its text here, and changing a text changes what the server
// receives.
QString memberName(DeleteAccountReason reason)
{
    switch (reason)
    {
    case DeleteAccountReason::notUsing: return QStringLiteral("notUsing");
    case DeleteAccountReason::technicalIssues: return QStringLiteral("technicalIssues");
    case DeleteAccountReason::competitorsApp: return QStringLiteral("competitorsApp");
    case DeleteAccountReason::marketing: return QStringLiteral("marketing");
    case DeleteAccountReason::personal: return QStringLiteral("personal");
    case DeleteAccountReason::customerSupport: return QStringLiteral("customerSupport");
    case DeleteAccountReason::subscription: return QStringLiteral("subscription");
    case DeleteAccountReason::other: return QStringLiteral("other");
    }
    return {};
}

// Only `customerSupport` and `other` give true; a new reason needs no comment unless it is added
// to this test.
bool needsComment(DeleteAccountReason reason)
{
    return reason == DeleteAccountReason::customerSupport || reason == DeleteAccountReason::other;
}

} // namespace DeleteAccountReasonContent
