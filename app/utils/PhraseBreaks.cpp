#include "PhraseBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/unistr.h>

#include <memory>
#include <vector>

namespace {

bool isJapaneseLetter(UChar32 c)
{
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    return U_SUCCESS(status) && (script == USCRIPT_HAN || script == USCRIPT_HIRAGANA || script == USCRIPT_KATAKANA);
}

bool hasJapanese(const icu::UnicodeString& text)
{
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        if (isJapaneseLetter(text.char32At(i)))
            return true;
    return false;
}

// Whether the word holds a kanji or katakana: a content word, also behind an honorific prefix ("ご褒美").
bool holdsContent(const icu::UnicodeString& text, int32_t start, int32_t end)
{
    if (end == icu::BreakIterator::DONE)
        end = text.length();
    for (int32_t i = start; i < end; i = text.moveIndex32(i, 1))
    {
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(text.char32At(i), &status);
        if (U_SUCCESS(status) && (script == USCRIPT_HAN || script == USCRIPT_KATAKANA))
            return true;
    }
    return false;
}

// A phrase starts with a content word: kanji, katakana (not the prolonged-sound mark or a small kana, which
// belong to the letter before), a Latin letter or digit, an opening bracket, or a hiragana prefix before a
// kanji. Hiragana words (particles, endings) and closing punctuation stay with what precedes them.
bool startsPhrase(UChar32 c, const icu::UnicodeString& text, int32_t wordStart, int32_t wordEnd)
{
    const auto lineBreak = static_cast<ULineBreak>(u_getIntPropertyValue(c, UCHAR_LINE_BREAK));
    if (lineBreak == U_LB_CONDITIONAL_JAPANESE_STARTER || lineBreak == U_LB_NONSTARTER || lineBreak == U_LB_CLOSE_PUNCTUATION
        || lineBreak == U_LB_CLOSE_PARENTHESIS || lineBreak == U_LB_EXCLAMATION || lineBreak == U_LB_INFIX_NUMERIC)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    if (U_FAILURE(status))
        return false;
    if (script == USCRIPT_HIRAGANA)
        return holdsContent(text, wordStart, wordEnd);
    return script == USCRIPT_HAN || script == USCRIPT_KATAKANA || u_isalnum(c) || lineBreak == U_LB_OPEN_PUNCTUATION;
}

bool opensPhrase(UChar32 c)
{
    const auto lineBreak = static_cast<ULineBreak>(u_getIntPropertyValue(c, UCHAR_LINE_BREAK));
    return lineBreak == U_LB_OPEN_PUNCTUATION || lineBreak == U_LB_QUOTATION;
}

} // namespace

QString PhraseBreaks::keepPhrasesWhole(const QString& text)
{
    const icu::UnicodeString source(reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    if (!hasJapanese(source))
        return text;
    // Making the iterator loads its dictionary, and wrapped texts are laid out again at every resize: one is
    // kept per thread (an iterator is not to be shared between threads).
    thread_local const std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createWordInstance(icu::Locale::getJapanese(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!words)
        return text;
    words->setText(source);
    words->first();
    // The positions (in UTF-16 units) at which a line may break: word starts that begin a phrase.
    std::vector<bool> mayBreak(static_cast<size_t>(source.length()) + 1, false);
    bool afterPrefix = false;
    for (int32_t at = words->next(); at != icu::BreakIterator::DONE && at < source.length();)
    {
        const int32_t end = words->next();
        const UChar32 before = source.char32At(source.moveIndex32(at, -1));
        // The honorific prefixes お and ご, which the segmentation parts from their kanji word, begin its phrase.
        const UChar32 letter = source.char32At(at);
        const bool prefix = (letter == U'お' || letter == U'ご') && end != icu::BreakIterator::DONE && end == source.moveIndex32(at, 1)
            && end < source.length() && holdsContent(source, end, source.moveIndex32(end, 1));
        mayBreak[static_cast<size_t>(at)] = !afterPrefix && (prefix || startsPhrase(letter, source, at, end)) && !opensPhrase(before);
        afterPrefix = prefix;
        at = end;
    }
    QString result;
    result.reserve(text.size() * 2);
    for (int32_t i = 0; i < source.length();)
    {
        const int32_t next = source.moveIndex32(i, 1);
        result.append(QStringView(text).mid(i, next - i));
        // Between two letters of other scripts, and at spaces, the text layout's own rules hold.
        if (next < source.length() && !mayBreak[static_cast<size_t>(next)])
        {
            const UChar32 a = source.char32At(i);
            const UChar32 b = source.char32At(next);
            if (!u_isUWhiteSpace(a) && !u_isUWhiteSpace(b) && (isJapaneseLetter(a) || isJapaneseLetter(b)))
                result.append(QChar(wordJoiner));
        }
        i = next;
    }
    return result;
}

QString PhraseBreaks::plain(const QString& text)
{
    QString result = text;
    result.remove(QChar(wordJoiner));
    return result;
}
