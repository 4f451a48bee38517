#pragma once

#include "models/classes/ProfileUser.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

#include <functional>
#include <memory>

class FollowModel;
class ProfilePagePresenter;
class QGridLayout;
class QPushButton;
class TambrixButton;

// The row under a profile's header: the relation button (or Edit Profile on the own page), the overflow
// button of another user's action sheet, and the following and followers counts that open the lists.
class ProfileInfoRow : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    using Changed = std::function<void(std::shared_ptr<ProfileUser>)>;

    ProfileInfoRow(FollowModel& graph, Changed onChanged, QWidget* parent = nullptr);

    void update(const ProfilePagePresenter& presenter);

    TambrixButton* relationButton() const { return relation; }
    TambrixButton* overflowButton() const { return overflow; }
    QPushButton* followingButton() const { return followingCount; }
    QPushButton* followersButton() const { return followersCount; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool countsBesideButtons);
    void fitCounts();
    void pressRelation();
    void openSheet();
    void openList(bool isFollowing);

    FollowModel& graph;
    Changed onChanged;
    std::shared_ptr<ProfileUser> profile;
    bool me = true;
    QGridLayout* grid;
    QWidget* buttons;
    QWidget* counts;
    bool countsBeside = true;
    TambrixButton* relation;
    TambrixButton* overflow;
    QPushButton* followingCount;
    QPushButton* followersCount;
};
