#pragma once

#include "models/classes/ProfileUser.h"
#include "models/enums/ProfileAchievementType.h"
#include "utils/LocalizationHelperStateful.h"
#include "widgets/profile/ProfileAchievementCourseWidget.h"

#include <QWidget>

#include <memory>

class PageScaffold;
class QScrollArea;
class TambrixSegmentedControl;

// A profile's rewards course by course, in the tension rods, drum heads or drum keys view. Choosing a view
// shows the top of its list.
class ProfileAchievementScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    explicit ProfileAchievementScreen(std::shared_ptr<ProfileUser> profile, QWidget* parent = nullptr,
                                      ProfileAchievementCourseWidget::Loader loader = {});

    void refresh();
    void select(ProfileAchievementType type);

    ProfileAchievementType type() const { return shownType; }
    PageScaffold* scaffold() const { return frame; }
    QScrollArea* scrollArea() const { return scroll; }
    ProfileAchievementCourseWidget* courses() const { return content; }
    TambrixSegmentedControl* segments() const { return control; }

private:
    std::shared_ptr<ProfileUser> profile;
    ProfileAchievementType shownType = ProfileAchievementType::tensionRods;
    PageScaffold* frame;
    TambrixSegmentedControl* control;
    QScrollArea* scroll;
    ProfileAchievementCourseWidget* content;
};
