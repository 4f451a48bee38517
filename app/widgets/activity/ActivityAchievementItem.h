#pragma once

#include "models/responses/TrackingAchievementResponse.h"

#include <QWidget>

class QLabel;

// One achievement row: what was earned (a chapter's drum head or tension rods, a course's drum keys) in
// words on the left and as a figure on the right.
class ActivityAchievementItem : public QWidget
{
    Q_OBJECT
public:
    static inline const QColor goldFrame { 0xFFC8A900 };
    static constexpr int figureHeight = 56;
    static constexpr int drumHeadSlotWidth = 100;

    explicit ActivityAchievementItem(const TrackingAchievementResponse& achievement, QWidget* parent = nullptr);

    QString title() const;
    // Empty for drum keys.
    QString subtitle() const;
    // "drumHead", "tensionRods" or "drumKeys": which figure shows.
    QString figure() const { return figureKind; }

private:
    QLabel* titleLabel;
    QLabel* subtitleLabel = nullptr;
    QString figureKind;
};
