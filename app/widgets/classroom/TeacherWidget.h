#pragma once

#include <QWidget>

class QLabel;
class ProfilePictureWidget;
class UserModel;

// The classroom page's header: the signed-in teacher's picture and name over "Teacher".
class TeacherWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TeacherWidget(UserModel& user, QWidget* parent = nullptr);

    QString nameText() const;

private:
    void refresh();

    UserModel& user;
    ProfilePictureWidget* picture;
    QLabel* name;
};
