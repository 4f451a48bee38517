/*
 * Draws the line as the background of a borderless frame one pixel high.
 */
#include "ClassroomDivider.h"

#include "utils/styles/Theme.h"

ClassroomDivider::ClassroomDivider(QWidget* parent) : QFrame(parent)
{
    setFixedHeight(1);
    setStyleSheet(QStringLiteral("background: %1; border: none;").arg(Theme::paleGrey.name()));
}
