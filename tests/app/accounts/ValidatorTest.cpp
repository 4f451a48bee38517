/*
 * Checks, without any screen or server, how input is judged and how failures are put into words.
 * Tables pair an input with its expected result: first text with a form state, then a state with
 * its message in a language, and last an exception with its message and toast picture. The
 * functions under test are static and the tables are constant, so no order of calls matters and
 * each test stands alone.
 */
#include "LookupAppLocalizations.h"
#include "models/enums/FormValidationStateExtension.h"
#include "models/enums/utils/TambrixTextInputExtension.h"
#include "models/responses/ErrorResponse.h"
#include "widgets/TambrixToast.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <stdexcept>

using S = FormValidationState;
using K = TambrixTextInput;

namespace {

// The two optionals mean different things. Without a text the field was never filled in, which
// gives formMissingFields for each kind, while an empty text gives the kind's own state, such as
// usernameEmpty. Without an expected state the text is valid.
struct Case
{
    K kind;
    std::optional<QString> text;
    std::optional<S> expected;
};

QString repeated(QChar c, int count) { return QString(count, c); }

} // namespace

TEST(Validator, EachKindRunsItsRulesInOrderOnTheTrimmedText)
{
    const QString nbsp(QChar(0x00A0));
    const QString ideographicSpace(QChar(0x3000));
    const QString byteOrderMark(QChar(0xFEFF));
    // The rows sit on the edges of the rules. "  1234567  " has 11 characters but 7 after
    // trimming, so it is too short, while "ab  #€d!" reaches 8 only because inner spaces count. A
    // username of 20 letters passes and one of 21 does not. Spaces inside an address fail, except
    // within a quoted local part.
    const std::vector<Case> cases {
        { K::email, std::nullopt, S::formMissingFields },
        { K::name, std::nullopt, S::formMissingFields },
        { K::password, std::nullopt, S::formMissingFields },
        { K::username, std::nullopt, S::formMissingFields },
        { K::email, "   ", S::emailEmpty },
        { K::email, "  dana@tambrix.example  ", std::nullopt },
        { K::email, "dana@tambrix", S::emailInvalid },
        { K::email, "da na@tambrix.example", S::emailInvalid },
        { K::email, "\"da na\"@tambrix.example", std::nullopt },
        { K::email, "dana@[10.0.0.1]", std::nullopt },
        { K::email, "dana..x@tambrix.example", S::emailInvalid },
        // The web's white space: a no-break space or an ideographic one inside the address is white space,
        // and all of them (with the byte order mark) are trimmed at either end.
        { K::email, "da" + nbsp + "na@tambrix.example", S::emailInvalid },
        { K::email, "da" + ideographicSpace + "na@tambrix.example", S::emailInvalid },
        { K::email, nbsp + ideographicSpace + byteOrderMark + "dana@tambrix.example" + nbsp, std::nullopt },
        // A match must cover the whole text, so a line break inside the address fails.
        { K::email, "dana@tambrix.example\nx", S::emailInvalid },
        { K::password, "  1234567  ", S::passwordShort },
        { K::password, "ab  #€d!", std::nullopt },
        { K::username, "", S::usernameEmpty },
        { K::username, repeated('a', 21), S::usernameTooLong },
        { K::username, repeated('a', 20), std::nullopt },
        { K::username, "drum mer", S::usernameInvalid },
        { K::username, "drum-mer", S::usernameInvalid },
        { K::username, "Drum_Mer_7", std::nullopt },
        { K::name, "", S::nameMissing },
        { K::name, repeated('a', 51), S::nameTooLong },
        { K::name, "R2 D2", S::nameInvalid },
        { K::name, QString::fromUtf8("Zoë O'Brien-Łukasiewicz"), std::nullopt },
        { K::name, QString::fromUtf8("François Dupré, Jr."), std::nullopt },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text.value_or("<none>").toStdString());
        EXPECT_EQ(TambrixTextInputExtension::validator(c.kind, c.text), c.expected);
    }
}

TEST(Validator, LengthsCountUtf16Units)
{
    // A letter outside the basic plane counts twice: 25 of them are 50 units, 26 are too long.
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    // 26 × 2 = 52 units is over 50, and the length is reported although the characters are not
    // allowed either: the length rule runs first.
    EXPECT_EQ(TambrixTextInputExtension::validator(K::name, clef.repeated(26)), S::nameTooLong);
    // 25 × 2 = 50 units just passes the length rule, so the next rule gets its turn and rejects
    // the characters.
    EXPECT_EQ(TambrixTextInputExtension::validator(K::name, clef.repeated(25)), S::nameInvalid);
    // 4 × 2 = 8 units is the shortest password length that passes, and a password has no rule on
    // which characters it holds.
    EXPECT_EQ(TambrixTextInputExtension::validator(K::password, clef.repeated(4)), std::nullopt);
}

TEST(Validator, AutofillHintsFollowTheKinds)
{
    EXPECT_EQ(TambrixTextInputExtension::autofillHints(K::email), QStringList { "email" });
    EXPECT_EQ(TambrixTextInputExtension::autofillHints(K::name), QStringList { "name" });
    EXPECT_EQ(TambrixTextInputExtension::autofillHints(K::password), QStringList { "password" });
    EXPECT_EQ(TambrixTextInputExtension::autofillHints(K::username), QStringList { "username" });
}

TEST(FormMessages, EveryStateHasItsTextInEnglishAndGerman)
{
    const auto english = lookupAppLocalizations(QLocale("en"));
    const auto german = lookupAppLocalizations(QLocale("de"));
    struct Row
    {
        S state;
        const char* en;
    };
    // Several states share a text on purpose of the mapping: codeInvalid and invalidCode both read
    // as a wrong code, and invalidCredentials and tokenExpired both get the generic message.
    // Adding a text of its own to one of them has to change its row here.
    for (const Row& row : std::vector<Row> {
             { S::formMissingFields, "Please fill in all fields." },
             { S::emailInvalid, "Email address needs to be in the right format." },
             { S::usernameTooLong, "Username can't be longer than 20 characters." },
             { S::nameTooLong, "Name can't be longer than 50 characters." },
             { S::codeInvalid, "Wrong verification code." },
             { S::invalidCode, "Wrong verification code." },
             { S::networkIssue, "Can't reach the server, please try again later." },
             { S::codeResent, "Verification code sent. Please check your email." },
             { S::invalidCredentials, "Something went wrong, please try again later" },
             { S::tokenExpired, "Something went wrong, please try again later" },
             { S::studentAlreadyExist, "The student already exists." },
         })
    {
        SCOPED_TRACE(row.en);
        EXPECT_EQ(FormValidationStateExtension::userMessage(row.state, *english), QString::fromUtf8(row.en));
    }
    // The limit is a parameter of the translated text, so the expected value is built with the
    // same 50; the next line makes sure that the number really appears in the German wording.
    EXPECT_EQ(FormValidationStateExtension::userMessage(S::nameTooLong, *german), german->nameTooLongFormState(50));
    EXPECT_TRUE(FormValidationStateExtension::userMessage(S::nameTooLong, *german).contains("50"));
    EXPECT_EQ(FormValidationStateExtension::userMessage(S::wrongPassword, *german), german->wrongPasswordFormState());
    // Without this, a German lookup that fell back to English would pass the comparison above.
    EXPECT_NE(german->wrongPasswordFormState(), english->wrongPasswordFormState());
    // The classroom's texts are English in every language; the generic one is translated.
    EXPECT_EQ(FormValidationStateExtension::userMessage(S::userIsATeacher, *german), "You can't add a teacher as a student.");
    EXPECT_EQ(FormValidationStateExtension::userMessage(S::invalidDevice, *german), german->genericIssueFormState());
}

TEST(FailureMessageTest, OfflineOnlyWithoutAnAnswerAndTheStorageTextForARefusedWrite)
{
    // Each failure with the text and the toast's picture it gets: the no-network picture only when no
    // answer came.
    const auto english = lookupAppLocalizations(QLocale("en"));
    const QString offline = english->offlinePhotoTitle();
    const ErrorResponse noAnswer = ErrorResponse::networkIssue();
    // A code from the server decides the text only when it is known: "email-invalid" has its own
    // message, and "internal-error" falls back to the generic one.
    const ErrorResponse serverCode(QStringLiteral("email-invalid"));
    const ErrorResponse unknownCode(QStringLiteral("internal-error"));
    // For database errors the result code decides, not the wording. A full disk, a read-only file
    // and a failing write all mean that nothing could be stored; SQLITE_ERROR below can have many
    // causes and gets the generic text.
    const SQLite::Exception full("database or disk is full", SQLITE_FULL);
    const SQLite::Exception readOnly("attempt to write a readonly database", SQLITE_READONLY);
    // This is an extended code, SQLITE_IOERR | (3 << 8) = 10 + 768 = 778. Comparing it with the
    // plain SQLITE_IOERR (10) fails unless it is first reduced to its low byte.
    const SQLite::Exception failingWrite("disk I/O error", SQLITE_IOERR_WRITE);
    const SQLite::Exception missingTable("no such table: samples", SQLITE_ERROR);
    const std::runtime_error other("answer: the body is not JSON");
    const QString network = TambrixToast::defaultImage;
    const QString error = TambrixToast::errorImage;
    struct Row
    {
        // Held as the base class, so the functions under test have to find the real type at run
        // time. The pointers refer to the locals above, which outlive the table.
        const std::exception* error;
        std::optional<QString> offlineText;
        QString expected;
        QString image;
    };
    // The offline text replaces the default network message only for a failure without an answer,
    // as the first two rows show. The other rows, whether they pass that text or not, never get it
    // back.
    const Row rows[] = {
        { &noAnswer, offline, offline, network },
        { &noAnswer, std::nullopt, english->networkIssueFormState(), network },
        { &serverCode, offline, english->wrongEmailFormState(), error },
        { &unknownCode, offline, english->genericIssueFormState(), error },
        { &full, offline, english->storageWriteError(), error },
        { &readOnly, std::nullopt, english->storageWriteError(), error },
        { &failingWrite, offline, english->storageWriteError(), error },
        { &missingTable, offline, english->genericIssueFormState(), error },
        { &other, offline, english->genericIssueFormState(), error },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.error->what());
        EXPECT_EQ(FormValidationStateExtension::failureMessage(*row.error, *english, row.offlineText), row.expected);
        // Text and picture come from two separate functions, so each row checks that both sort the
        // same failure the same way.
        EXPECT_EQ(TambrixToast::imageFor(*row.error), row.image);
    }
}
