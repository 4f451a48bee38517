#pragma once

#include "models/enums/ChapterLevel.h"
#include "models/responses/ChapterAssignmentResponse.h"

#include <QWidget>

#include <optional>

class HomeworkModel;
class ImageButton;
class QLabel;
class SkillTagFilterModel;

// One level of a chapter in the assignment picker: a check box that assigns or unassigns the chapter part,
// and the level's skill tags as chips that follow the tag filter's selection.
class ChapterPartAssignmentWidget : public QWidget
{
    Q_OBJECT
public:
    static inline const QString checkedAsset = QStringLiteral("assets/images/account/check-button-on.png");
    static inline const QString uncheckedAsset = QStringLiteral("assets/images/account/check-button-off.png");

    ChapterPartAssignmentWidget(QString courseName, ChapterAssignmentResponse chapter, ChapterLevel level, HomeworkModel& homework,
                                SkillTagFilterModel& filter, QWidget* parent = nullptr);

    std::optional<qint64> partId() const;
    bool isChecked() const;
    // A tap on the row; with the limit reached it shows the limit notice.
    void toggle();

    ImageButton* checkBox() const { return check; }
    QStringList chipNames() const;

private:
    void refreshCheck();
    void refreshChips();
    const std::vector<qint64>& levelTags() const;

    QString courseName;
    ChapterAssignmentResponse chapter;
    ChapterLevel level;
    HomeworkModel& homework;
    SkillTagFilterModel& filter;
    ImageButton* check = nullptr;
    QWidget* chips = nullptr;
};
