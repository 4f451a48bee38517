/*
 * Builds one tappable row per leaderboard entry in the constructor and turns a tap on a row into
 * opening that player's profile. Entries, rows and position labels sit in three vectors filled in
 * step, so one index means the same player in each of them. The event filter relies on this: it
 * finds the index of the released row and takes the profile from the entry at that index.
 */
#include "HighscoreColumn.h"

#include "PlainTextLabel.h"
#include "screens/courses/CoursePageHooks.h"
#include "utils/styles/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>


HighscoreColumn::HighscoreColumn(std::vector<HighscoreEntryResponse> shown, QWidget* parent) : QWidget(parent), entries(std::move(shown))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 0);
    column->setSpacing(8);
    const QColor blue(0xFF007FD5);
    // Reads the member, because the parameter has already been moved from.
    for (const HighscoreEntryResponse& entry : entries)
    {
        auto* row = new QWidget(this);
        row->setObjectName(QStringLiteral("highscoreRow"));
        row->setAttribute(Qt::WA_StyledBackground);
        // The selector names the row, which keeps the white background and round corners off its
        // child widgets.
        row->setStyleSheet(QStringLiteral("#highscoreRow { background: white; border-radius: 10px; }"));
        row->setCursor(Qt::PointingHandCursor);
        row->installEventFilter(this);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 8, 8, 8);
        line->setSpacing(0);
        const bool me = entry.profile.me;
        QLabel* position = PlainTextLabel::make(QString::number(entry.densePosition),
            Theme::text(Theme::TextRole::bodyMedium).heavier().withColor(me ? blue : Theme::grey), row);
        // A minimum and not a fixed width, so a longer number can still widen the label: position
        // 99 gets 24 pixels, position 100 gets 36.
        position->setMinimumWidth(positionWidthFor(entry.densePosition));
        positions.push_back(position);
        line->addWidget(position);
        line->addWidget(CoursePageHooks::shared().profilePicture(row, entry.profile.profileThumbnailUrl, 40));
        line->addSpacing(16);
        const TextStyle nameStyle = me ? Theme::text(Theme::TextRole::titleSmall).heavier().withColor(blue)
                                       : Theme::text(Theme::TextRole::bodyMedium).heavier();
        QLabel* name = PlainTextLabel::make(entry.profile.name, nameStyle, row);
        line->addWidget(name, 5);
        line->addStretch(1);
        line->addWidget(PlainTextLabel::make(QString::number(std::lround(entry.score)), Theme::text(Theme::TextRole::bodyMedium).withColor(Theme::green), row));
        line->addSpacing(8);
        column->addWidget(row);
        rows.push_back(row);
    }
}

bool HighscoreColumn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        for (size_t i = 0; i < rows.size(); ++i)
            if (watched == rows[i])
            {
                // Rows and entries must keep the same order and length, or a tap would open
                // another player's profile.
                CoursePageHooks::shared().openProfile(this, entries[i].profile);
                return true;
            }
    return QWidget::eventFilter(watched, event);
}
