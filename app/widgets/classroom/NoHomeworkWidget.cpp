/*
 * Builds a placeholder tile with a centred heading, and adds a hint and a button only for a
 * teacher looking at the active list. In the other cases the callback is dropped and addButton()
 * returns null, so callers must check it.
 */
#include "NoHomeworkWidget.h"

#include "widgets/activity/ActivityText.h"
#include "widgets/elements/TambrixButton.h"

#include <QLabel>
#include <QVBoxLayout>

// Every type other than active is worded as archived.
NoHomeworkWidget::NoHomeworkWidget(std::function<void()> onAdd, HomeworkListType type, bool teacherView, QWidget* parent)
    : ClassroomTile(parent),
      heading(activityLabel(QStringLiteral("No ") + (type == HomeworkListType::active ? QStringLiteral("active") : QStringLiteral("archived"))
                                + QStringLiteral(" homework"),
          Theme::text(Theme::TextRole::titleMedium), this))
{
    setObjectName(QStringLiteral("noHomework"));
    heading->setAlignment(Qt::AlignCenter);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    // This stretch and the equal one at the end keep the content vertically centred in the tile.
    column->addStretch();
    column->addWidget(heading);
    if (type == HomeworkListType::active && teacherView)
    {
        QLabel* hint = activityLabel(QStringLiteral("Assign homework for this student to start tracking them."), Theme::text(Theme::TextRole::bodyMedium), this);
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        column->addWidget(hint);
        // The button takes over the callback here, so onAdd must not be used after this line.
        add = new TambrixButton({ .title = QStringLiteral("Add Homework"), .onPressed = std::move(onAdd) }, this);
        add->setObjectName(QStringLiteral("addHomeworkButton"));
        column->addWidget(add);
    }
    column->addStretch();
}

QString NoHomeworkWidget::headingText() const
{
    return heading->text();
}
