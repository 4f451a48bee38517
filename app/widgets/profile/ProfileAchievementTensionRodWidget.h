#pragma once

#include "models/classes/ProfileCourseAchievements.h"

#include <QWidget>

class ChapterTensionRodsWidget;

// One chapter in the tension rods view: cover art and song title, the Basic and Moderate names, and the
// two rows of rods earned at those levels.
class ProfileAchievementTensionRodWidget : public QWidget
{
    Q_OBJECT
public:
    ProfileAchievementTensionRodWidget(const ProfileChapterAchievements& chapter, int position, QWidget* parent = nullptr);

    // 8 points above the first chapter shown, 16 above the others.
    static int topMargin(int position) { return position == 0 ? 8 : 16; }
    // Each rod gets an eighth of the width, less 5.
    static qreal rodWidth(qreal available) { return available / 8 - 5; }

    int basicRods() const;
    int moderateRods() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ChapterTensionRodsWidget* basic = nullptr;
    ChapterTensionRodsWidget* moderate = nullptr;
    QWidget* rodsRow = nullptr;
    qreal builtRodWidth = 0;
};
