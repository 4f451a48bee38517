#pragma once

#include "models/responses/HomeworkAssignmentResponse.h"

#include <QWidget>

#include <functional>

class HomeworkModel;
class ImageButton;
class QVBoxLayout;

// The assigned parts of one homework, looked up in the homework model at every refresh. Rows of an active
// homework end in the teacher's remove button or the student's play button; archived rows have none.
class ActiveHomeworkAssignmentsWidget : public QWidget
{
    Q_OBJECT
public:
    static inline const QString removeAsset = QStringLiteral("assets/images/learn/") + QStringLiteral("remove") + QStringLiteral("-button.png");
    static inline const QString playAsset = QStringLiteral("assets/images/learn/") + QStringLiteral("play-homework") + QStringLiteral("-button.png");

    ActiveHomeworkAssignmentsWidget(qint64 homeworkId, bool teacherView, HomeworkModel& model,
                                    std::function<void(const HomeworkAssignmentResponse&)> onPlay, QWidget* parent = nullptr);

    void refresh();
    int rowCount() const { return static_cast<int>(buttons.size()); }
    // The row's button, or none on an archived homework.
    ImageButton* rowButton(int row) const { return buttons.at(row); }
    QStringList subtitles() const;

private:
    qint64 homeworkId;
    bool teacherView;
    HomeworkModel& model;
    std::function<void(const HomeworkAssignmentResponse&)> onPlay;
    QVBoxLayout* column;
    std::vector<ImageButton*> buttons;
};
