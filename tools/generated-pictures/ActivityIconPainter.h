#pragma once

#include <QString>

// The activity page's pictures: the period arrows (and the disabled right one), the no-data drum and the
// three streak markers of a day.
class ActivityIconPainter
{
public:
    explicit ActivityIconPainter(QString outputRoot);

    void writeAll() const;

private:
    QString root;
};
