/*
 * Checks the text of an account form by input kind and reports the first broken rule as a state or
 * as its message. The text is trimmed first; then the rules run from emptiness through length to
 * pattern, so the most specific problem wins. The patterns are built on first use and kept for
 * later calls.
 */
#include "TambrixTextInputExtension.h"

#include "models/enums/FormValidationStateExtension.h"

#include <QRegularExpression>

namespace TambrixTextInputExtension {

namespace {

// The patterns follow the web's regular-expression rules: "\s" and "." are spelled out as the web engines
// read them, and the match must cover the whole text (no match before a final line break).
const QString whiteSpaceClass = QStringLiteral(
    "\\t\\n\\x{0B}\\f\\r \\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}");
const QString anyButLineTerminator = QStringLiteral("[^\\n\\r\\x{2028}\\x{2029}]");

// Accepts the same characters as whiteSpaceClass, and the two lists have to change together: this
// one decides what is trimmed, the other what an email may not contain. Each character fits in one
// UTF-16 unit, so testing single units is enough.
bool isWhiteSpace(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0xA0 || u == 0x1680 || (u >= 0x2000 && u <= 0x200A)
        || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F || u == 0x3000 || u == 0xFEFF;
}

QRegularExpression wholeText(const QString& pattern)
{
    // A bare "$" would also match before a final line break; the anchors added here allow only the
    // very end.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

const QRegularExpression& emailPattern()
{
    static const QRegularExpression pattern = wholeText(
        QStringLiteral("^(([^<>()[\\]\\\\.,;:%1@\"]+(\\.[^<>()[\\]\\\\.,;:%1@\"]+)*)|(\"%2+\"))@((\\[[0-9]{1,3}\\.[0-9]{1,3}"
                       "\\.[0-9]{1,3}\\.[0-9]{1,3}])|(([a-zA-Z\\-0-9]+\\.)+[a-zA-Z]{2,}))$")
            .arg(whiteSpaceClass, anyButLineTerminator));
    return pattern;
}

const QRegularExpression& namePattern()
{
    // The 50 repeats nameMaxLength. If only the constant were raised, a name of 51 letters would
    // pass the length test and then come out as nameInvalid.
    static const QRegularExpression pattern = wholeText(QString::fromUtf8(
        "^[a-zA-ZàáâäãåąčćęèéêëėįìíîïłńòóôöõøùúûüųūÿýżźñçšžÀÁÂÄÃÅĄĆČĖĘÈÉÊËÌÍÎÏĮŁŃÒÓÔÖÕØÙÚÛÜŲŪŸÝŻŹÑßÇŒÆŠŽ∂ð ,.'-]{1,50}$"));
    return pattern;
}

const QRegularExpression& usernamePattern()
{
    // The 20 is tied to usernameMaxLength in the same way.
    static const QRegularExpression pattern = wholeText(QStringLiteral("^[a-zA-Z0-9_]{1,20}$"));
    return pattern;
}

bool matches(const QRegularExpression& pattern, const QString& text) { return pattern.match(text).hasMatch(); }

} // namespace

QString trimmed(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    // The bound on start stops the scan in text made only of white space; both indices then meet
    // and the result is empty.
    while (start < end && isWhiteSpace(text.at(start)))
        ++start;
    while (end > start && isWhiteSpace(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

std::optional<FormValidationState> validator(TambrixTextInput kind, const std::optional<QString>& text)
{
    using S = FormValidationState;
    if (!text)
        return S::formMissingFields;
    const QString value = trimmed(*text);
    switch (kind)
    {
    case TambrixTextInput::email:
        if (value.isEmpty())
            return S::emailEmpty;
        if (!matches(emailPattern(), value))
            return S::emailInvalid;
        break;
    case TambrixTextInput::name:
        if (value.isEmpty())
            return S::nameMissing;
        // Tested before the pattern, which also rejects long text: 60 plain letters give
        // nameTooLong rather than nameInvalid.
        if (value.size() > nameMaxLength)
            return S::nameTooLong;
        if (!matches(namePattern(), value))
            return S::nameInvalid;
        break;
    case TambrixTextInput::password:
        // An empty password has no state of its own and counts as short. Outer spaces do not help:
        // seven letters with a space on each side still have length 7.
        if (value.size() < passwordMinLength)
            return S::passwordShort;
        break;
    case TambrixTextInput::username:
        if (value.isEmpty())
            return S::usernameEmpty;
        if (value.size() > usernameMaxLength)
            return S::usernameTooLong;
        if (!matches(usernamePattern(), value))
            return S::usernameInvalid;
        break;
    }
    return std::nullopt;
}

std::optional<QString> validatorString(TambrixTextInput kind, const std::optional<QString>& text)
{
    const std::optional<FormValidationState> state = validator(kind, text);
    if (!state)
        return std::nullopt;
    return FormValidationStateExtension::userMessage(*state);
}

QStringList autofillHints(TambrixTextInput kind)
{
    switch (kind)
    {
    case TambrixTextInput::email: return { QStringLiteral("email") };
    case TambrixTextInput::name: return { QStringLiteral("name") };
    case TambrixTextInput::password: return { QStringLiteral("password") };
    case TambrixTextInput::username: return { QStringLiteral("username") };
    }
    return {};
}

} // namespace TambrixTextInputExtension
