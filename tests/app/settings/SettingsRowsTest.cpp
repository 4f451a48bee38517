// The settings page's entries for each kind of user, as one table.
#include "screens/account/SettingsRows.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Uses the kind's numeric value as an index, so the list must keep the order of SettingsRowKind. A
// kind inserted in the enum without a name here shifts the later names and makes the table below
// fail.
QString nameOf(SettingsRowKind kind)
{
    static const QStringList names { "General", "devTools", "tutorial", "appearance", "volume", "audio", "languages",
        "version", "Account", "email", "password", "delete", "logOut", "Privacy", "public", "sent", "muted", "blocked",
        "policy", "terms", "Info", "setup", "faq", "contact" };
    return names.at(static_cast<int>(kind));
}

QString typeOf(SettingsButtonType type)
{
    switch (type)
    {
    // One letter per position in a card group. The switch has no default, so a compiler can warn
    // about a new enumerator.
    case SettingsButtonType::top: return "T";
    case SettingsButtonType::center: return "C";
    case SettingsButtonType::bottom: return "B";
    case SettingsButtonType::individual: return "I";
    }
    return "?";
}

// "Section" for a title, "row:type" for a row, "+" after a link row.
QString describe(const std::vector<SettingsRow>& rows)
{
    // A title gives "Info", a link row "faq:C+". The type is dereferenced only for rows that are
    // not sections.
    QStringList parts;
    for (const SettingsRow& row : rows)
        parts << (row.isSection() ? nameOf(row.kind) : nameOf(row.kind) + ":" + typeOf(*row.type) + (row.link ? "+" : ""));
    return parts.join(' ');
}

// Keeps apart the three states of the flag: 1, 0 and not known. The other fields stay the same, so
// differences between the cases come from the flag.
User userVerified(std::optional<int> verified)
{
    User user;
    user.id = 7;
    user.email = "ada@example.com";
    user.verified = verified;
    return user;
}

struct Case
{
    const char* name;
    std::optional<User> user;
    bool staff;
};

} // namespace

TEST(SettingsRowsTest, RowsFollowTheUser)
{
    const char* general = "General tutorial:T appearance:C volume:C audio:C languages:C version:B";
    // devTools takes the top place, so tutorial moves from T to C.
    const char* staffGeneral = "General devTools:T tutorial:C appearance:C volume:C audio:C languages:C version:B";
    const char* account = "Account email:T password:C delete:C logOut:B";
    const char* openPrivacy = "Privacy policy:T+ terms:B+";
    const char* verifiedPrivacy = "Privacy public:T sent:C muted:C blocked:C policy:C+ terms:B+";
    const char* info = "Info setup:T+ faq:C+ contact:B";
    // Joins with single spaces, as describe does, so the two strings can be compared directly.
    const auto join = [](std::initializer_list<const char*> parts) {
        QStringList all;
        for (const char* part : parts)
            all << part;
        return all.join(' ');
    };
    // The account section and the long privacy section need a flag of exactly 1; an unknown flag
    // counts like 0. Staff status changes the general section alone.
    const std::vector<std::pair<Case, QString>> cases {
        { { "signed out", std::nullopt, false }, join({ general, openPrivacy, info }) },
        { { "unverified", userVerified(0), false }, join({ general, openPrivacy, info }) },
        { { "verified unknown", userVerified(std::nullopt), false }, join({ general, openPrivacy, info }) },
        { { "verified", userVerified(1), false }, join({ general, account, verifiedPrivacy, info }) },
        { { "staff verified", userVerified(1), true }, join({ staffGeneral, account, verifiedPrivacy, info }) },
        { { "staff unverified", userVerified(0), true }, join({ staffGeneral, openPrivacy, info }) },
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(describe(SettingsRows::forUser(given.user, given.staff)), expected) << given.name;
}
