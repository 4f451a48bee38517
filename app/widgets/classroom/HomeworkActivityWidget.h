#pragma once

#include "models/responses/HomeworkAssignmentActivityResponse.h"

#include <QWidget>

class QLabel;

// A student's figures on one assigned part: playtime, timing accuracy and dynamic consistency, each green
// when it passes and red when it does not.
class HomeworkActivityWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HomeworkActivityWidget(const HomeworkAssignmentActivityResponse& activity, QWidget* parent = nullptr);

    // The value labels in row order: playtime, timing, dynamics.
    const std::vector<QLabel*>& values() const { return shown; }

private:
    std::vector<QLabel*> shown;
};
