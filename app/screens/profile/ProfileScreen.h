#pragma once

#include "ProfilePagePresenter.h"
#include "models/classes/ProfileUser.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QWidget>

#include <memory>

class FollowModel;
class PageScaffold;
class ProfileAchievementCard;
class ProfileActivityCard;
class ProfileCreationCard;
class ProfileInfoRow;
class ProfilePictureWidget;
class QAbstractButton;
class QLabel;
class QVBoxLayout;
class TambrixButton;
class UserModel;

// One profile's page: without a record the signed-in user's own (the profile tab), with one that person's.
// It shows the picture, name and location, the info row, and the classroom, activity and achievement cards,
// the join card when signed out, or the private placeholder. The own page fetches the profile again on
// every change of the user model, then the activity.
class ProfileScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    ProfileScreen(UserModel& user, FollowModel& graph, std::shared_ptr<ProfileUser> profile = nullptr,
                  QWidget* parent = nullptr);

    // The profile tab's page and the course page's way to a person's page.
    static void install();

    void refresh();
    QCoro::Task<> fetchProfile();
    QCoro::Task<> fetchActivity();

    ProfilePagePresenter presenter() const;
    PageScaffold* scaffold() const { return frame; }
    ProfileInfoRow* infoRow() const { return info; }
    QAbstractButton* notificationsButton() const { return notifications; }
    bool showsNotificationDot() const;
    QLabel* nameLabel() const { return name; }
    ProfilePictureWidget* picture() const { return header; }
    QWidget* cards() const { return cardArea; }

private:
    void rebuildCards();

    UserModel& user;
    FollowModel& graph;
    std::shared_ptr<ProfileUser> given;
    std::shared_ptr<ProfileUser> current;
    bool ownPage;
    PageScaffold* frame;
    QAbstractButton* notifications = nullptr;
    QWidget* notificationDot = nullptr;
    ProfilePictureWidget* header;
    QLabel* name;
    QLabel* location;
    ProfileInfoRow* info;
    QWidget* cardArea;
    QVBoxLayout* cardColumn;
};
