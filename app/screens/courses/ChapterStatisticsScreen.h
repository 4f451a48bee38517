#pragma once

#include "models/responses/ChapterProgressResponse.h"
#include "models/responses/HighscoreEntryResponse.h"
#include "models/responses/TrackingResponse.h"
#include "utils/LocalizationHelperStateful.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <vector>

class HighscoreWidget;
class PageScaffold;
class QStackedWidget;
class TambrixSegmentedControl;

// A chapter level's statistics as a sheet: the global leaderboard, and the user's best and latest attempt
// with the progress graph and the timing and dynamics panels. Everything comes from the opener.
class ChapterStatisticsScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int bubbleWidth = 375;

    // Where an explanation bubble goes for an anchor: above it (arrow down) when the anchor lies in the
    // lower half of the root view, else below it (arrow up).
    struct BubblePlacement
    {
        bool above = false;
        // Space below the bubble when above, space above it otherwise.
        qreal gap = 0;
        qreal arrowX = 0;
    };
    static BubblePlacement bubblePlacement(QPointF anchorInWindow, qreal rootHeight);

    ChapterStatisticsScreen(QWidget* opener, TrackingChapterResponse tracking, std::vector<HighscoreEntryResponse> leaderboard,
        std::vector<ChapterProgressResponse> progress);

    int selectedTab() const { return tab; }
    void selectTab(int index);
    PageScaffold* scaffold() const { return frame; }
    TambrixSegmentedControl* tabs() const { return control; }
    HighscoreWidget* leaderboard() const { return board; }
    QWidget* tabPage(int index) const { return pages[size_t(index)]; }

    void openTooltip(QWidget* anchor, const QString& title, const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* attemptPage(const TrackingResponse& attempt, bool best);

    QPointer<QWidget> opener;
    TrackingChapterResponse tracking;
    std::vector<ChapterProgressResponse> progress;
    int tab = 0;
    PageScaffold* frame = nullptr;
    TambrixSegmentedControl* control = nullptr;
    QStackedWidget* stack = nullptr;
    HighscoreWidget* board = nullptr;
    std::array<QWidget*, 3> pages {};
};
