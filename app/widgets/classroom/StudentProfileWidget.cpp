/*
 * Shows a student from two sources: the enrolment given at construction, which is kept, and a
 * detail that may arrive later. Both go through setDetail, so the header is filled at once from
 * the enrolment and can be filled again at any time.
 */
#include "StudentProfileWidget.h"

#include "ClassroomDates.h"
#include "widgets/activity/ActivityText.h"
#include "widgets/profile/ProfilePictureWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// In the body the name enrollment means the parameter, which has already been moved from. Read the
// data through a method such as setDetail, which sees the member.
StudentProfileWidget::StudentProfileWidget(ShortStudentEnrollmentResponse enrollment, QString heroTag, QWidget* parent)
    : QWidget(parent), enrollment(std::move(enrollment)),
      image(new ProfilePictureWidget({ .imageUrl = std::nullopt, .radius = 30, .heroTag = std::move(heroTag) }, this)),
      name(activityLabel({}, Theme::text(Theme::TextRole::titleMedium), this)),
      joined(activityLabel({}, Theme::text(Theme::TextRole::bodyMedium), this))
{
    setObjectName(QStringLiteral("studentProfileWidget"));
    name->setWordWrap(true);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(name);
    column->addWidget(joined);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(image);
    row->addLayout(column, 1);
    row->setAlignment(column, Qt::AlignVCenter);
    setDetail(std::nullopt);
}

// The picture and the date fall back to the enrolment one by one: a detail without a date still
// shows the enrolment's date, and "Invited" appears when neither has one. The name comes from the
// detail whenever there is one. Passing nullopt returns to the enrolment's values.
void StudentProfileWidget::setDetail(const std::optional<DetailedStudentEnrollmentResponse>& detail)
{
    image->setImageUrl(detail && detail->profilePictureUrl ? detail->profilePictureUrl : enrollment.profilePictureUrl);
    name->setText(detail ? detail->fullName : enrollment.fullName);
    const std::optional<QDateTime> date = detail && detail->enrollmentDate ? detail->enrollmentDate : enrollment.enrollmentDate;
    joined->setText(date ? QStringLiteral("Joined: ") + ClassroomDates::longDate(*date, this) : QStringLiteral("Invited"));
}

QString StudentProfileWidget::nameText() const
{
    return name->text();
}

QString StudentProfileWidget::joinedText() const
{
    return joined->text();
}
