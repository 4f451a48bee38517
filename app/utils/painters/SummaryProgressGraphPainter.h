#pragma once

#include "models/enums/SummaryProgressType.h"
#include "models/responses/ChapterProgressResponse.h"
#include "utils/styles/Theme.h"

#include <QLocale>
#include <QPointF>
#include <QSizeF>

#include <optional>
#include <vector>

class QPainter;

// The progress graph: one point of timing accuracy and one of dynamic consistency per attempt, joined into
// two lines over a 0 to 100 % grid, a dashed drop line under each attempt, growing from the left as t runs
// from 0 to 1. The best or the latest attempt may be marked with its date.
class SummaryProgressGraphPainter
{
public:
    struct Inputs
    {
        std::vector<ChapterProgressResponse> progress {}; // oldest first
        double t = 1;
        std::optional<bool> highlightBest {}; // none: no attempt is marked
        QLocale locale {};
        std::optional<SummaryProgressType> selected {};
    };

    static constexpr qreal leftEdge = 10;
    static constexpr qreal firstX = 30;

    explicit SummaryProgressGraphPainter(Inputs inputs) : in(std::move(inputs)) {}

    // The label style: the small body style, 2 points smaller and one weight lighter.
    static TextStyle labelStyle();
    static qreal labelHeight();
    // The attempt's x on a graph of the width.
    static qreal attemptX(int index, int count, qreal width);
    // The marked attempt: none without `highlightBest`, the last of the best scores, or the last attempt.
    static std::optional<int> highlighted(const std::vector<ChapterProgressResponse>& progress, std::optional<bool> best);
    // The value the drop line of the attempt reaches: the selected series', or the larger one (missing is 0).
    static double dropValue(const ChapterProgressResponse& attempt, std::optional<SummaryProgressType> selected);
    // The width the graph takes beside the leader: about 15 attempts to a view.
    static qreal graphWidth(qreal available, int count);

    // The points of each series' line as drawn (after the reveal's cut).
    struct Lines
    {
        std::vector<QPointF> dynamicConsistency;
        std::vector<QPointF> timingAccuracy;
    };
    Lines lines(QSizeF size) const;

    void paint(QPainter& painter, QSizeF size) const;
    bool shouldRepaint(const SummaryProgressGraphPainter& previous) const;

private:
    Inputs in;
};

// The 100 %, 50 % and 0 % labels beside the progress graph, each centred on its grid line.
class SummaryProgressLeaderPainter
{
public:
    static constexpr qreal width = 30;

    explicit SummaryProgressLeaderPainter(QLocale locale) : locale(std::move(locale)) {}
    void paint(QPainter& painter, QSizeF size) const;

private:
    QLocale locale;
};
