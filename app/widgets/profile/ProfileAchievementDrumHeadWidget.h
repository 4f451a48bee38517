#pragma once

#include "models/classes/ProfileCourseAchievements.h"

#include <QWidget>

#include <vector>

// The earned drum heads of a course as a two-column grid of drums with their song titles; as high as its
// rows, never scrolling by itself.
class ProfileAchievementDrumHeadWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal cellSide = 171.5;
    static constexpr qreal gap = 10;

    ProfileAchievementDrumHeadWidget(std::vector<ProfileChapterAchievements> chapters, QWidget* parent = nullptr);

    // rows × 171.5 + (rows − 1) × 10 for ⌈chapters / 2⌉ rows; 0 without chapters.
    static qreal gridHeight(std::size_t chapters);

    std::size_t cellCount() const { return shown.size(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    std::vector<ProfileChapterAchievements> shown;
    std::vector<QWidget*> cells;
};
