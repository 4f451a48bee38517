#pragma once

#include <QString>

// The run summary's small pictures: the still tension rods of the reward row (the last frame of their
// animation), the score trend arrow, the check of a selected section and the info button's icon.
class SummaryIconPainter
{
public:
    explicit SummaryIconPainter(QString outputRoot);

    void writeAll() const;

private:
    QString root;
};
