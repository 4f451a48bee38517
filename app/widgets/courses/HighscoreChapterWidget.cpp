/*
 * Shows a small tappable entry to a chapter's leaderboard and opens the statistics sheet from it.
 * `look` chooses between spinner, pictures and plain text from the user's verified state and the
 * list, and `rebuild` recreates the whole content for that choice. A new list therefore has to
 * come in through `setLeaderboard`. `tap` is a coroutine that loads two responses before it opens
 * the sheet, so it must check after waiting that the widget still exists.
 */
#include "HighscoreChapterWidget.h"

#include "AppLocalizations.h"
#include "BadgeWidget.h"
#include "PlainTextLabel.h"
#include "models/provider/UserModel.h"
#include "screens/account/CreateAccountScreen.h"
#include "screens/courses/ChapterStatisticsScreen.h"
#include "screens/courses/CoursePageHooks.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/api/services/ActivityApiService.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/TambrixToast.h"
#include "widgets/elements/TambrixProgressIndicator.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

// A picture in a circle with a light border.
QWidget* framedPicture(QWidget* parent, const std::optional<QString>& address, int size, int border)
{
    // The radius of half the size makes the frame a circle, and the picture is inset by `border`
    // on each side: size 52 with border 2 holds a picture of 48. With border 0 the picture covers
    // the frame.
    auto* frame = new QWidget(parent);
    frame->setFixedSize(size, size);
    frame->setStyleSheet(QStringLiteral("background: #EBEBEB; border-radius: %1px;").arg(size / 2));
    QWidget* picture = CoursePageHooks::shared().profilePicture(frame, address, size - 2 * border);
    picture->move(border, border);
    return frame;
}

} // namespace

HighscoreChapterWidget::HighscoreChapterWidget(Course shownCourse, Chapter shownChapter, ChapterLevel shownLevel, Leaderboard list,
    UserModel* userModel, QWidget* parent)
    : QWidget(parent), course(std::move(shownCourse)), chapter(std::move(shownChapter)), level(shownLevel), leaderboard(std::move(list)),
      user(userModel)
{
    setObjectName(QStringLiteral("HighscoreChapterWidget"));
    setCursor(Qt::PointingHandCursor);
    // Must exist before `rebuild`, which adds its content through `layout()`.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

void HighscoreChapterWidget::setLeaderboard(Leaderboard list)
{
    leaderboard = std::move(list);
    rebuild();
}

// A missing user model or a user not loaded counts as not verified.
bool HighscoreChapterWidget::verified() const
{
    return user && user->user() && user->user()->verified == 1;
}

// The dash stands for any unknown rank: no list, no name, a name not in the list, or a position
// below 1. The first entry with the name decides.
QString HighscoreChapterWidget::ownRank(const Leaderboard& list, const std::optional<QString>& username)
{
    if (!list || !username)
        return QStringLiteral("-");
    for (const HighscoreEntryResponse& entry : *list)
        if (entry.profile.username == *username)
            return entry.densePosition < 1 ? QStringLiteral("-") : QString::number(entry.densePosition);
    return QStringLiteral("-");
}

QString HighscoreChapterWidget::ownRankText() const
{
    return ownRank(leaderboard, user && user->user() ? user->user()->username : std::nullopt);
}

HighscoreChapterWidget::Look HighscoreChapterWidget::look() const
{
    // Only a verified user waits for the list. Others without a list fall through to the text, so
    // they never see a spinner, and an empty list gives the text as well.
    if (verified() && !leaderboard)
        return Look::spinner;
    if (leaderboard && !leaderboard->empty())
        return Look::pictures;
    return Look::textOnly;
}

void HighscoreChapterWidget::rebuild()
{
    // Deleting the content takes its children with it and removes it from the outer layout, so
    // repeated rebuilds don't pile up rows.
    delete content;
    content = new QWidget(this);
    layout()->addWidget(content);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    const Look shown = look();
    if (shown == Look::spinner)
    {
        row->addWidget(new TambrixProgressIndicator(24, TambrixProgressIndicator::Brightness::dark, std::nullopt, content));
        row->addStretch(1);
        // The same height as the other looks, so the surroundings don't move when the list
        // replaces the spinner.
        setFixedHeight(55);
        return;
    }
    if (shown == Look::pictures)
    {
        // The best player's picture in front, the user's own behind it, 42 points right and 9 down.
        const QFont badgeFont = Theme::text(Theme::TextRole::labelMedium).heavier().font();
        auto* group = new QWidget(content);
        // The own picture ends at 42 + 36 = 78; 2 more points are left at the right.
        group->setFixedSize(42 + 36 + 2, 55);
        // Created before the best player's picture because later siblings are stacked on top in
        // Qt, and the best one has to overlap it.
        QWidget* own = framedPicture(group, user && user->user() ? user->user()->profileThumbnailUrl : std::nullopt, 36, 0);
        own->move(42, 9);
        auto* ownBadge = new BadgeWidget(QColor(0xFF464646), QSize(22, 16), group, ownRankText(), badgeFont);
        ownBadge->setObjectName(QStringLiteral("ownRankBadge"));
        // Centres the badge on the lower edge of the picture, using its actual size. At 22 by 16
        // it lands at x 42 + 7 = 49 and y 45 - 8 = 37.
        ownBadge->move(42 + (36 - ownBadge->width()) / 2, 9 + 36 - ownBadge->height() / 2);
        // `front()` needs a list that isn't empty, which `look` has established for this branch.
        // The first entry is shown as rank 1 without reading its position.
        QWidget* best = framedPicture(group, leaderboard->front().profile.profileThumbnailUrl, 52, 2);
        best->move(0, 0);
        auto* bestBadge = new BadgeWidget(QColor(0xFF007FD5), QSize(22, 16), group, QStringLiteral("1"), badgeFont);
        bestBadge->move((52 - bestBadge->width()) / 2, 52 - bestBadge->height() / 2 - 2);
        row->addWidget(group);
        row->addSpacing(8);
    }
    QLabel* text = PlainTextLabel::make(localizations().viewLeaderboard(),
        Theme::text(Theme::TextRole::bodyMedium).heavier().withColor(QColor(0xFF007FD5)), content);
    text->setObjectName(QStringLiteral("viewLeaderboard"));
    row->addWidget(text, 0, Qt::AlignVCenter);
    row->addStretch(1);
    setFixedHeight(55);
}

QCoro::Task<> HighscoreChapterWidget::tap()
{
    // The widget can be destroyed during any `co_await` below, and this pointer then becomes null.
    // Members may be used after a wait only once it has been checked.
    QPointer<HighscoreChapterWidget> self(this);
    // Without a verified account the tap leads to account creation and requests no statistics.
    if (!verified())
    {
        PushOptions options;
        options.showModal = true;
        co_await TambrixNavigator::push(this, new CreateAccountScreen(), options);
        co_return;
    }
    // Ignores further taps while the responses load and until the push below returns, so a double
    // tap can't open two sheets.
    if (busyMark)
        co_return;
    busyMark = true;
    // Copied before the first wait, so both requests use the same chapter and level without
    // touching the widget, which may be gone by the second.
    const int chapterId = chapter.id;
    const ChapterLevel shownLevel = level;
    try
    {
        TrackingChapterResponse tracking = co_await ActivityApiService::fetchChapterTracking(chapterId, shownLevel);
        std::vector<ChapterProgressResponse> progress = co_await ActivityApiService::fetchChapterProgress(chapterId, shownLevel);
        // `self` is tested first, as the other two conditions read the widget. The list is
        // dereferenced below and may have been taken away meanwhile, and a hidden page should not
        // get a sheet. The mark is cleared on this way out too, or the widget would ignore every
        // later tap.
        if (!self || !self->leaderboard || !self->isVisible())
        {
            if (self)
                self->busyMark = false;
            co_return;
        }
        // Logged only when both responses are in and the sheet is about to open; failed or
        // abandoned taps are not counted.
        AnalyticsSink::shared().logEvent(QStringLiteral("song_statistics_tapped"),
            { { QStringLiteral("course"), course.title }, { QStringLiteral("chapter"), chapter.level },
                { QStringLiteral("difficulty"), chapterLevelText(shownLevel) }, { QStringLiteral("song_name"), chapter.songTitle } });
        PushOptions options;
        options.showFormSheetModal = true;
        options.showModal = true;
        // The sheet is given the list as it stands now, while the two responses are moved because
        // they aren't needed here again.
        auto* sheet = new ChapterStatisticsScreen(this, std::move(tracking), *leaderboard, std::move(progress));
        co_await TambrixNavigator::push(this, sheet, options);
    }
    catch (const std::exception& error)
    {
        // Reached when either request or the push throws. The log entry is written in any case,
        // the toast only if the widget is still there and visible.
        qWarning() << "Statistics not shown:" << error.what();
        if (self && self->isVisible())
            TambrixToast::showToast(self, self->localizations().statisticsErrorTitle());
    }
    // Runs after success and after a caught error alike, so the user can tap again.
    if (self)
        self->busyMark = false;
}

void HighscoreChapterWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Acts on release and only inside the widget, so dragging out before letting go cancels the
    // tap. The returned task isn't awaited: a QCoro task starts at once and continues after this
    // handler has returned.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}
