#pragma once

#include "models/responses/DetailedStudentEnrollmentResponse.h"
#include "models/responses/ShortStudentEnrollmentResponse.h"

#include <QWidget>

#include <optional>

class QLabel;
class ProfilePictureWidget;

// The student page's header: picture, full name and "Invited" or the day the student joined. The loaded
// detail wins over the tile's enrolment.
class StudentProfileWidget : public QWidget
{
    Q_OBJECT
public:
    StudentProfileWidget(ShortStudentEnrollmentResponse enrollment, QString heroTag, QWidget* parent = nullptr);

    void setDetail(const std::optional<DetailedStudentEnrollmentResponse>& detail);
    QString nameText() const;
    QString joinedText() const;
    ProfilePictureWidget* picture() const { return image; }

private:
    ShortStudentEnrollmentResponse enrollment;
    ProfilePictureWidget* image;
    QLabel* name;
    QLabel* joined;
};
