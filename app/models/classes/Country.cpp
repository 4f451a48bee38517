/*
 * Builds the flag by shifting at most two UTF-16 units; an empty code gives an empty flag.
 */
#include "Country.h"

QString Country::flagOf(const QString& code)
{
    constexpr char32_t offset = 127397;
    QString flag;
    for (qsizetype i = 0; i < std::min<qsizetype>(2, code.size()); ++i)
    {
        // 'D' is 68, and 68 + 127397 = 127465, which is U+1F1E9.
        const char32_t symbol = char32_t(code.at(i).unicode()) + offset;
        flag += QString::fromUcs4(&symbol, 1);
    }
    return flag;
}
