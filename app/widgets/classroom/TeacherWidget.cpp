/*
 * Keeps a picture and a name in step with the user model. The constructor connects to the model's
 * changed signal and then calls refresh once itself, so the header is right before any change
 * arrives. The model is held by reference and must outlive the widget.
 */
#include "TeacherWidget.h"

#include "models/provider/UserModel.h"
#include "widgets/activity/ActivityText.h"
#include "widgets/profile/ProfilePictureWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TeacherWidget::TeacherWidget(UserModel& user, QWidget* parent)
    : QWidget(parent), user(user), picture(new ProfilePictureWidget({ .imageUrl = std::nullopt, .radius = 30 }, this)),
      name(activityLabel({}, Theme::text(Theme::TextRole::titleMedium), this))
{
    setObjectName(QStringLiteral("teacherWidget"));
    name->setObjectName(QStringLiteral("teacherName"));
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(name);
    column->addWidget(activityLabel(QStringLiteral("Teacher"), Theme::text(Theme::TextRole::bodyMedium), this));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 0);
    row->setSpacing(12);
    row->addWidget(picture);
    row->addLayout(column, 1);
    row->setAlignment(column, Qt::AlignVCenter);
    connect(&user, &UserModel::changed, this, &TeacherWidget::refresh);
    refresh();
}

QString TeacherWidget::nameText() const
{
    return name->text();
}

// With nobody signed in, both the name and the picture are cleared, so the previous user's data
// does not linger. A user without a name gets an empty label.
void TeacherWidget::refresh()
{
    const std::optional<User>& signedIn = user.user();
    name->setText(signedIn ? signedIn->name.value_or(QString()) : QString());
    picture->setImageUrl(signedIn ? signedIn->profilePictureUrl : std::nullopt);
}
