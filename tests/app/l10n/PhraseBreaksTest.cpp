// Japanese wrapped titles break between phrases only: never inside a word, never before a particle or a
// closing mark. Each case lists the phrases a line may end after.
#include "QStringPrinter.h"
#include "utils/PhraseBreaks.h"

#include <QFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

// The phrases as the text layout should receive them: the letters of each phrase tied together.
QString tied(const QStringList& phrases)
{
    QString result;
    for (const QString& phrase : phrases)
    {
        const QList<uint> letters = phrase.toUcs4();
        for (qsizetype i = 0; i < letters.size(); ++i)
        {
            const char32_t letter = letters[i];
            result += QString::fromUcs4(&letter, 1);
            if (i + 1 < letters.size())
                result += QChar(PhraseBreaks::wordJoiner);
        }
    }
    return result;
}

} // namespace

TEST(PhraseBreaks, JapaneseBreaksOnlyBetweenPhrases)
{
    struct Case
    {
        const char* what;
        QStringList phrases;
    };
    for (const Case& c : {
             Case { "the headphones title", { "最高の", "体験のために", "有線の", "ヘッドホンか", "スピーカーを", "使いましょう" } },
             Case { "a question mark stays with its phrase", { "指で", "ドラムを", "叩く", "方法は？" } },
             Case { "brackets stay with what they enclose", { "「ドラム」を", "選ぶ" } },
             Case { "an honorific prefix starts its word's phrase", { "クリアすると、", "ご褒美として" } },
         })
    {
        const QString text = c.phrases.join(QString());
        EXPECT_EQ(PhraseBreaks::keepPhrasesWhole(text), tied(c.phrases)) << c.what;
        EXPECT_EQ(PhraseBreaks::plain(PhraseBreaks::keepPhrasesWhole(text)), text) << c.what;
    }
}

TEST(PhraseBreaks, TextsWithoutKanaOrKanjiAreLeftAsTheyAre)
{
    for (const QString& text : { QStringLiteral("Use wired headphones or speakers for the best experience"),
             QStringLiteral("Nutze für das beste Erlebnis kabelgebundene Kopfhörer oder Lautsprecher"),
             QStringLiteral("Usa auriculares o altavoces con cable"), QString() })
        EXPECT_EQ(PhraseBreaks::keepPhrasesWhole(text), text);
}

// What the text layout makes of it: at any width the lines end between phrases.
TEST(PhraseBreaks, TheTextLayoutEndsLinesBetweenPhrasesOnly)
{
    const QStringList phrases { "最高の", "体験のために", "有線の", "ヘッドホンか", "スピーカーを", "使いましょう" };
    QStringList ends;
    QString sofar;
    for (const QString& phrase : phrases)
        ends << (sofar += phrase);
    const QString shown = PhraseBreaks::keepPhrasesWhole(phrases.join(QString()));
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(24);
    for (const int width : { 120, 170, 230, 300, 420 })
    {
        QTextLayout layout(shown, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        ASSERT_GT(layout.lineCount(), 1) << width;
        for (int i = 0; i + 1 < layout.lineCount(); ++i)
        {
            const QTextLine line = layout.lineAt(i);
            const QString before = PhraseBreaks::plain(shown.left(line.textStart() + line.textLength()));
            EXPECT_TRUE(ends.contains(before)) << "at " << width << " a line ends inside a phrase: " << before.toStdString();
        }
    }
}
