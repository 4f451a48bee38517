#pragma once

#include "models/responses/ShortStudentEnrollmentResponse.h"

#include <QWidget>

#include <functional>

class ElidedText;

// One student's tile in the classroom grid: picture, name and how recently the student was active. The
// whole tile opens the student's page.
class StudentGridItemWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int pictureSize = 80;

    StudentGridItemWidget(ShortStudentEnrollmentResponse enrollment, int index, std::function<void()> onOpen,
                          QWidget* parent = nullptr);

    // The picture's transition tag, shared with the student page's header.
    static QString heroTag(int index) { return QStringLiteral("profile") + QString::number(index); }

    const ShortStudentEnrollmentResponse& enrollment() const { return student; }
    QString nameText() const;
    QString statusText() const;
    void open();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ShortStudentEnrollmentResponse student;
    std::function<void()> onOpen;
    ElidedText* name;
    ElidedText* status;
};
