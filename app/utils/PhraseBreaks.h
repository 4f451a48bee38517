#pragma once

#include <QString>

// Where a wrapped line may break in Japanese. Qt's text layout breaks between any two kanji or kana, so a
// wrapped title can split "ヘッドホン" or part a particle from its word. Japanese is written without spaces
// and read in phrases (a word with the particles and endings after it); the phrases here come from ICU's
// dictionary-based word segmentation, and the letters within a phrase are tied with invisible word joiners,
// which the text layout never breaks at. Text without kana or kanji comes back unchanged.
class PhraseBreaks
{
public:
    // The text as it should be laid out in a wrapped label: identical to the eye, breaking only between phrases.
    static QString keepPhrasesWhole(const QString& text);
    // The text without the joiners keepPhrasesWhole added (for comparing with catalogue texts).
    static QString plain(const QString& text);

    static constexpr char16_t wordJoiner = 0x2060;
};
