#pragma once

#include <QFrame>

// The thin grey line between the rows of the classroom's tiles and between replies.
class ClassroomDivider : public QFrame
{
    Q_OBJECT
public:
    explicit ClassroomDivider(QWidget* parent = nullptr);
};
