#pragma once

#include "models/enums/HomeworkListType.h"

#include "ClassroomTile.h"

class QLabel;
class TambrixButton;

// The empty card of a homework segment; the teacher's active segment also offers "Add Homework".
class NoHomeworkWidget : public ClassroomTile
{
    Q_OBJECT
public:
    NoHomeworkWidget(std::function<void()> onAdd, HomeworkListType type, bool teacherView, QWidget* parent = nullptr);

    QString headingText() const;
    TambrixButton* addButton() const { return add; }

    // A square card.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

private:
    QLabel* heading;
    TambrixButton* add = nullptr;
};
