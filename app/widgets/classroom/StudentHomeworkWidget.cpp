/*
 * Lists the student's active homework as one card per assignment, or shows a single message box
 * when there is none. The boxes and cards ignore the mouse, so a click on them reaches the tile's
 * own tap action. No list of the activity widgets is kept; activities() looks them up among the
 * children.
 */
#include "StudentHomeworkWidget.h"

#include "ClassroomTileHeader.h"
#include "HomeworkActivityWidget.h"
#include "HomeworkAssignmentWidget.h"
#include "widgets/activity/ActivityText.h"

#include <QLabel>
#include <QVBoxLayout>

StudentHomeworkWidget::StudentHomeworkWidget(const DetailedStudentEnrollmentResponse& detail, std::function<void()> onOpen, QWidget* parent)
    : ClassroomTile(parent, Theme::surface)
{
    setObjectName(QStringLiteral("studentHomeworkTile"));
    setOnTap(std::move(onOpen));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(new ClassroomTileHeader(QStringLiteral("Homework"), this));
    // A missing list and an empty one are treated alike; the presence test comes first because the
    // second test dereferences the list.
    if (!detail.activeHomework || detail.activeHomework->empty())
    {
        auto* box = new ClassroomTile(this);
        box->setFixedHeight(175);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* inside = new QVBoxLayout(box);
        QLabel* text = activityLabel(nothingPlayed, Theme::text(Theme::TextRole::bodyMedium), box);
        text->setObjectName(QStringLiteral("nothingPlayed"));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        inside->addWidget(text);
        column->addWidget(box);
        // Leaving here matters, since the loop below dereferences a list that may be missing.
        return;
    }
    for (const HomeworkAssignmentActivityResponse& activity : *detail.activeHomework)
    {
        auto* card = new ClassroomTile(this);
        // The attribute also covers the card's children, so the widgets added to it need no
        // setting of their own.
        card->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* inside = new QVBoxLayout(card);
        inside->setContentsMargins(12, 12, 12, 12);
        inside->setSpacing(10);
        const HomeworkAssignmentResponse& part = activity.assignment;
        // For a course named Rock, chapter level 3 and difficulty Easy, the subtitle reads "Rock
        // Ch.3 - Easy".
        inside->addWidget(new HomeworkAssignmentWidget(part.coverArt(), part.songTitle,
            part.courseName + QStringLiteral(" Ch.") + QString::number(part.chapterLevel) + QStringLiteral(" - ") + part.difficulty, false, card));
        inside->addWidget(new HomeworkActivityWidget(activity, card));
        column->addWidget(card);
    }
}

std::vector<HomeworkActivityWidget*> StudentHomeworkWidget::activities() const
{
    // The search has to be recursive, as it is by default, because the activity widgets are
    // children of the cards and not of the tile. The result is empty when the message box is
    // shown, and the pointers stay owned by their cards.
    const QList<HomeworkActivityWidget*> found = findChildren<HomeworkActivityWidget*>();
    return { found.begin(), found.end() };
}
