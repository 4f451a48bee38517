#pragma once

#include <QString>

// Song positions as the transport shows them: whole seconds, "mm:ss" with at least two digits each.
class TimeTexts
{
public:
    // 75.9 s gives "01:15"; a negative or non-finite value counts as 0.
    static QString position(double seconds);
    // The same with a leading "-": "-01:15".
    static QString remaining(double seconds);
};
