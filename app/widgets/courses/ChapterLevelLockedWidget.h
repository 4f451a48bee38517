#pragma once

#include "models/enums/ChapterLevel.h"
#include "models/enums/ChapterLevelLockedReason.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class StyledText;

// A level page of the chapter pop-up that the lock rules close: a soft panel with the lock and the reason.
// It takes no taps.
class ChapterLevelLockedWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    ChapterLevelLockedWidget(ChapterLevel level, ChapterLevelLockedReason reason, QWidget* parent = nullptr);

    ChapterLevel level() const { return shownLevel; }
    ChapterLevelLockedReason reason() const { return shownReason; }
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChapterLevel shownLevel;
    ChapterLevelLockedReason shownReason;
    StyledText* label = nullptr;
};
