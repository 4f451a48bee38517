/*
 * Compares the part after the @ with a fixed list of mail domains and proposes the first one close
 * enough. Closeness is either two neighbouring letters swapped or a small edit distance, and both
 * tests are plain functions without shared state. An exact match anywhere in the list cancels the
 * proposal.
 */
#include "EmailTypoChecker.h"

#include <QStringList>

#include <algorithm>
#include <vector>

// The size is part of the type: with fewer than 100 entries the rest would be null pointers, so
// change the number here and in the header together with the list.
const std::array<const char*, 100>& EmailTypoChecker::knownDomains()
{
    // Widely used public webmail domains: the largest international providers first, then national ones.
    // The order decides which of two close domains is proposed.
    static const std::array<const char*, 100> domains = {
        "gmail.com", "yahoo.com", "hotmail.com", "outlook.com", "icloud.com", "aol.com", "live.com", "msn.com",
        "me.com", "mac.com", "googlemail.com", "ymail.com", "rocketmail.com", "protonmail.com", "proton.me",
        "zoho.com", "mail.com", "gmx.com", "gmx.net", "yandex.com", "fastmail.com", "tutanota.com",
        "hushmail.com",
        // French
        "orange.fr", "wanadoo.fr", "free.fr", "laposte.net", "sfr.fr", "hotmail.fr", "yahoo.fr", "live.fr",
        "neuf.fr",
        // British
        "yahoo.co.uk", "hotmail.co.uk", "live.co.uk", "btinternet.com", "sky.com", "virginmedia.com",
        "talktalk.net", "ntlworld.com",
        // Brazilian
        "uol.com.br", "bol.com.br", "terra.com.br", "ig.com.br", "hotmail.com.br", "yahoo.com.br", "globo.com",
        // Indian
        "rediffmail.com", "yahoo.co.in", "yahoo.in", "indiatimes.com",
        // German
        "web.de", "gmx.de", "t-online.de", "freenet.de", "arcor.de", "hotmail.de", "yahoo.de", "posteo.de",
        // Italian
        "libero.it", "virgilio.it", "alice.it", "tiscali.it", "hotmail.it", "yahoo.it",
        // Russian
        "mail.ru", "yandex.ru", "rambler.ru", "bk.ru", "list.ru", "inbox.ru",
        // Spanish
        "hotmail.es", "yahoo.es", "telefonica.net",
        // Japanese
        "yahoo.co.jp", "docomo.ne.jp", "ezweb.ne.jp",
        // Chinese and Korean
        "qq.com", "163.com", "126.com", "sina.com", "naver.com", "daum.net", "hanmail.net",
        // Other European
        "seznam.cz", "wp.pl", "o2.pl", "interia.pl", "ziggo.nl", "telenet.be", "bluewin.ch",
        // North American and Pacific
        "comcast.net", "verizon.net", "att.net", "sbcglobal.net", "shaw.ca", "rogers.com", "bigpond.com",
        "optusnet.com.au", "xtra.co.nz",
    };
    return domains;
}

std::optional<QString> EmailTypoChecker::getSuggestion(const QString& text)
{
    if (!text.contains(QLatin1Char('@')))
        return std::nullopt;
    const QStringList parts = text.split(QLatin1Char('@'));
    // Exactly one @ is accepted: "a@b@c" splits into three parts and gets no hint.
    if (parts.size() != 2)
        return std::nullopt;
    const QString domain = parts[1].toLower();
    if (domain.size() < 3)
        return std::nullopt;

    // Finding a proposal does not end the loop: "ymail.com" is one edit from "gmail.com", and only
    // its own later entry shows that it is correct.
    std::optional<QString> suggestion;
    for (const char* known : knownDomains())
    {
        const QString candidate = QString::fromLatin1(known);
        // A correctly typed known domain never gets a hint, even when an earlier candidate already qualified.
        if (domain == candidate)
            return std::nullopt;
        if (suggestion.has_value())
            continue;
        // The edit distance is at least the difference in length, so these could not pass the
        // limit of two below.
        if (std::abs(domain.size() - candidate.size()) >= 3)
            continue;
        // A swap counts as two edits, which the rule below refuses for short domains; this test
        // lets "wp.lp" still give "wp.pl".
        if (isAdjacentSwap(domain, candidate))
        {
            suggestion = parts[0] + QLatin1Char('@') + candidate;
            continue;
        }
        const int distance = levenshtein(candidate, domain);
        // Two edits are allowed from 8 characters on: "gnail.con" gives "gmail.com", but "wq.com"
        // does not give "me.com".
        if (distance == 1 || (distance <= 2 && candidate.size() >= 8))
            suggestion = parts[0] + QLatin1Char('@') + candidate;
    }
    return suggestion;
}

// Counts the insertions, deletions and replacements that turn a into b, keeping two rows of the
// table instead of all of it. Case matters.
int EmailTypoChecker::levenshtein(const QString& a, const QString& b)
{
    std::vector<int> previous(static_cast<size_t>(b.size() + 1));
    std::vector<int> current(previous.size());
    // Row zero: building the first j characters of b from nothing takes j insertions. With an
    // empty a this row is already the answer.
    for (size_t j = 0; j < previous.size(); ++j)
        previous[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i)
    {
        current[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j)
        {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            const auto uj = static_cast<size_t>(j);
            // The cheapest of dropping a character of a, adding one of b, or pairing the two,
            // which is free when they are equal.
            current[uj] = std::min({ previous[uj] + 1, current[uj - 1] + 1, previous[uj - 1] + cost });
        }
        // The finished row becomes the previous one, which is why the result is read from there
        // after the loop.
        std::swap(previous, current);
    }
    return previous[static_cast<size_t>(b.size())];
}

bool EmailTypoChecker::isAdjacentSwap(const QString& a, const QString& b)
{
    if (a.size() != b.size() || a.size() < 2)
        return false;
    std::vector<qsizetype> differences;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
        {
            differences.push_back(i);
            if (differences.size() > 2)
                return false;
        }
    // For "gmial.com" and "gmail.com" the differences are at 2 and 3, with i and a crosswise
    // equal.
    return differences.size() == 2 && differences[1] == differences[0] + 1 && a[differences[0]] == b[differences[1]]
        && a[differences[1]] == b[differences[0]];
}
