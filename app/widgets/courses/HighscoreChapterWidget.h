#pragma once

#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/enums/ChapterLevel.h"
#include "models/responses/HighscoreEntryResponse.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class UserModel;

// The leaderboard row under a level's buttons: the best player's picture with a "1" and the user's own
// picture with their rank, then "View Leaderboard". A tap fetches the level's statistics and opens them in
// a sheet; a user without a verified account gets the sign-up page instead.
class HighscoreChapterWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    using Leaderboard = std::optional<std::vector<HighscoreEntryResponse>>;
    enum class Look
    {
        spinner,  // a verified user and no list yet
        pictures, // a non-empty list
        textOnly,
    };

    HighscoreChapterWidget(Course course, Chapter chapter, ChapterLevel level, Leaderboard leaderboard, UserModel* user,
        QWidget* parent = nullptr);

    void setLeaderboard(Leaderboard leaderboard);
    // The dense position of the user's entry as text, "-" without one.
    static QString ownRank(const Leaderboard& leaderboard, const std::optional<QString>& username);
    QString ownRankText() const;
    Look look() const;
    bool busy() const { return busyMark; }

    QCoro::Task<> tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool verified() const;
    void rebuild();

    Course course;
    Chapter chapter;
    ChapterLevel level;
    Leaderboard leaderboard;
    QPointer<UserModel> user;
    bool busyMark = false;
    QWidget* content = nullptr;
};
