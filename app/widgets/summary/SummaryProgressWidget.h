#pragma once

#include "SummaryPanel.h"

#include "models/enums/SummaryProgressType.h"
#include "models/responses/ChapterProgressResponse.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class PaintedView;
class QLabel;
class QScrollArea;
class SummarySeriesRow;
class Tween;

// The progress panel: every stored attempt of the chapter level as a point of timing accuracy and one of
// dynamic consistency over 0 to 100 %, with the series toggles below. On the run summary the header shows
// how the last score moved against the one before; on the statistics page the best or latest attempt is
// marked with its date.
class SummaryProgressWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int revealMs = 400;
    static constexpr int firstRevealDelayMs = 300;
    static constexpr int reopenRevealDelayMs = 600;
    static inline const QString arrowImage = QStringLiteral("assets/images/activity/arrow-up.png");

    SummaryProgressWidget(std::vector<ChapterProgressResponse> progress, std::function<void()> onExpand,
        SummaryPanel::InfoCallback onInfo = {}, std::optional<bool> highlightBest = std::nullopt, QWidget* parent = nullptr);

    // The difference of the last two scores; none with fewer than two attempts.
    static std::optional<double> scoreTrend(const std::vector<ChapterProgressResponse>& progress);

    SummaryPanel* panel() const { return card; }
    std::optional<SummaryProgressType> selectedType() const { return selected; }
    double revealValue() const;
    QWidget* trend() const { return trendBox; }
    QString trendText() const;
    QColor trendColour() const;
    QScrollArea* graphScroll() const { return scroll; }
    PaintedView* graph() const { return graphView; }
    SummarySeriesRow* typeRow() const { return row; }
    void selectType(SummaryProgressType tapped);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startReveal(int delayMs);
    void layoutGraph();
    int graphHeight() const;

    std::vector<ChapterProgressResponse> progress;
    std::optional<bool> highlightBest;
    std::optional<SummaryProgressType> selected;
    SummaryPanel* card;
    Tween* reveal;
    QWidget* trendBox = nullptr;
    QLabel* trendLabel = nullptr;
    QScrollArea* scroll = nullptr;
    PaintedView* graphView = nullptr;
    SummarySeriesRow* row = nullptr;
    QWidget* body = nullptr;
    quint64 pendingReveal = 0;
};
