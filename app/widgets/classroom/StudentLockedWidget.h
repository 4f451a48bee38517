#pragma once

#include "ClassroomTile.h"

// The card of an invitation not yet accepted: nothing of the student can be seen yet.
class StudentLockedWidget : public ClassroomTile
{
    Q_OBJECT
public:
    static inline const QString heading = QStringLiteral("This student has not accepted the invitation.");

    explicit StudentLockedWidget(QWidget* parent = nullptr);
};
