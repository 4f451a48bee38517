#pragma once

#include "models/classes/ProfileUser.h"
#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

#include <memory>

class FollowModel;
class ProfilePictureWidget;
class QAbstractButton;
class QLabel;
class TambrixButton;

// One person in a follow list: picture, name and location open the person's page; beside them the relation
// button (none for the signed-in user's own row) and, on an incoming request, the decline cross. Presses go
// to the social graph and are not waited for; the row follows the graph's changes of its record.
class FollowItemWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    static constexpr qreal pictureRadius = 25;
    static constexpr int declineSize = 24;

    FollowItemWidget(FollowModel& graph, std::shared_ptr<ProfileUser> profile, bool requestRow, QWidget* parent = nullptr);

    void refresh();

    const std::shared_ptr<ProfileUser>& profile() const { return person; }
    bool isRequestRow() const { return request; }
    ProfilePictureWidget* picture() const { return avatar; }
    QAbstractButton* openArea() const { return tapArea; }
    QLabel* nameLabel() const { return name; }
    QLabel* locationLabel() const { return location; }
    // None on the signed-in user's own row.
    TambrixButton* relationButton() const { return relation; }
    // Only on request rows.
    QAbstractButton* declineButton() const { return decline; }

private:
    void press(bool declined);

    FollowModel& graph;
    std::shared_ptr<ProfileUser> person;
    bool request;
    QAbstractButton* tapArea;
    ProfilePictureWidget* avatar;
    QLabel* name;
    QLabel* location;
    TambrixButton* relation = nullptr;
    QAbstractButton* decline = nullptr;
};
