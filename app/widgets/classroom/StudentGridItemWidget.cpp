/*
 * Builds a student's tile from one enrollment and runs the open callback on a left click. Name and
 * status are set once in the constructor, so a changed enrollment needs a new tile.
 */
#include "StudentGridItemWidget.h"

#include "models/classes/ClassroomFigures.h"
#include "utils/Clock.h"
#include "utils/AppLocalization.h"
#include "widgets/elements/ElidedText.h"
#include "widgets/profile/ProfilePictureWidget.h"

#include <QMouseEvent>
#include <QVBoxLayout>


StudentGridItemWidget::StudentGridItemWidget(ShortStudentEnrollmentResponse enrollment, int index, std::function<void()> onOpen,
                                             QWidget* parent)
    : QWidget(parent), student(std::move(enrollment)), onOpen(std::move(onOpen)),
      name(new ElidedText({}, Theme::text(Theme::TextRole::titleSmall), 2, Qt::AlignHCenter, this)),
      status(new ElidedText({}, Theme::text(Theme::TextRole::bodySmall), 2, Qt::AlignHCenter, this))
{
    setObjectName(QStringLiteral("studentGridItem"));
    setCursor(Qt::PointingHandCursor);
    // Reads from student because the enrollment parameter was moved into it above. The radius is
    // half the picture size, 40 for 80.
    auto* picture = new ProfilePictureWidget({ .imageUrl = student.profilePictureUrl, .radius = pictureSize / 2.0, .heroTag = heroTag(index) }, this);
    // Clicks on the picture fall through to the tile, which handles the release itself.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    name->setText(student.fullName);
    status->setText(ClassroomFigures::studentStatus(student, Clock::shared().now(), AppLocalization::instance()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(name);
    layout->addWidget(status);
    // Spare height collects below the status, so tiles with short and long names keep their
    // pictures aligned at the top.
    layout->addStretch();
}

QString StudentGridItemWidget::nameText() const
{
    return name->text();
}

QString StudentGridItemWidget::statusText() const
{
    return status->text();
}

void StudentGridItemWidget::open()
{
    // Without a callback, opening does nothing.
    if (onOpen)
        onOpen();
}

void StudentGridItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A press that is released outside the tile does not open it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}
