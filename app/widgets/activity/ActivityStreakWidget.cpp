/*
 * The constructor builds the whole card from one Inputs value and keeps no members, so showing
 * other data takes a new widget. Without a streak answer only the heading and the note appear.
 * With one, two equal halves show the current and longest streak, and seven cells follow, each
 * pairing a day of the week holding in.now with the entry of weekStreak at the same position. The
 * two static helpers turn counts into text and entries into image paths and touch no widget.
 */
#include "ActivityStreakWidget.h"

#include "ActivityBox.h"
#include "ActivityText.h"

#include "models/classes/ActivityPeriod.h"
#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "utils/images/AssetPath.h"
#include "widgets/summary/SummaryPanelStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// Side of a marker picture in pixels. The frame around it is 6 larger, which leaves 3 pixels on
// each side for the ring.
constexpr int markerSize = 32;

// Returned without a parent: the caller must add it to a layout, which then hands it to the box
// that owns that layout. Both halves share the object name streakValue for their lower label, so a
// lookup by that name finds two labels.
QWidget* streakHalf(const QString& title, const QString& value)
{
    auto* half = new QWidget;
    auto* column = new QVBoxLayout(half);
    column->setContentsMargins(8, 12, 8, 12);
    column->setSpacing(4);
    QLabel* top = activityLabel(title, Theme::text(Theme::TextRole::bodyMedium));
    top->setAlignment(Qt::AlignCenter);
    QLabel* bottom = activityLabel(value, Theme::text(Theme::TextRole::titleMedium));
    bottom->setAlignment(Qt::AlignCenter);
    bottom->setObjectName(QStringLiteral("streakValue"));
    column->addWidget(top);
    column->addWidget(bottom);
    return half;
}

} // namespace

QString ActivityStreakWidget::daysText(qint64 days, const AppLocalizations& texts)
{
    // Only exactly 1 takes the singular text, so 0 goes through daysTitle(0) like the larger
    // counts.
    return days == 1 ? texts.dayTitle() : texts.daysTitle(int(days));
}

QString ActivityStreakWidget::markerImage(const std::vector<std::optional<bool>>& week, int index)
{
    // The bounds are tested before the list is read, so an index past a short list is harmless. An
    // entry that is there but holds no value gives the same empty picture.
    if (index < 0 || index >= int(week.size()) || !week[size_t(index)])
        return emptyImage;
    // The outer optional is known to be set here, so this reads the bool inside. For the list
    // {true, false, nullopt}, indices 0 to 3 give the streak, missed, empty and empty pictures.
    return *week[size_t(index)] ? streakImage : missedImage;
}

ActivityStreakWidget::ActivityStreakWidget(Inputs in, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("activityStreak"));
    const AppLocalizations& texts = AppLocalization::instance();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(activityLabel(texts.dayStreaksTitle(), Theme::text(Theme::TextRole::titleSmall)));

    if (in.streak)
    {
        auto* box = new ActivityBox;
        box->setObjectName(QStringLiteral("streakBox"));
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        // Both halves get stretch 1 and the line between them a fixed width, so the halves stay
        // equally wide whatever their texts.
        row->addWidget(streakHalf(texts.currentStreakTitle(), daysText(in.streak->currentStreak, texts)), 1);
        auto* line = new QWidget;
        line->setFixedWidth(1);
        line->setStyleSheet(QStringLiteral("background: #C9C9C9;"));
        row->addWidget(line);
        row->addWidget(streakHalf(texts.longestStreakTitle(), daysText(in.streak->longestStreak, texts)), 1);
        column->addWidget(box);

        // The markers stand for this week (the one holding today), whatever period is shown.
        const ActivityPeriod thisWeek(ActivityType::week, in.now, in.firstDay, in.zone);
        const QLocale locale = SummaryPanelStyle::locale(parent);
        auto* markers = new QHBoxLayout;
        markers->setSpacing(0);
        for (int i = 0; i < 7; ++i)
        {
            const QDateTime day = thisWeek.start().addSecs(qint64(i) * 24 * 60 * 60);
            auto* cell = new QWidget;
            cell->setObjectName(QStringLiteral("marker%1").arg(i));
            auto* cellColumn = new QVBoxLayout(cell);
            cellColumn->setContentsMargins(0, 0, 0, 0);
            cellColumn->setSpacing(4);
            // Both instants are turned into calendar dates in the same zone before they are
            // compared. 23:30 UTC on a Monday is already Tuesday in a zone one hour ahead, so
            // comparing unconverted dates could ring the wrong marker. A selected day outside this
            // week rings none.
            const bool ringed = in.period == ActivityType::day && day.toTimeZone(in.zone).date() == in.date.toTimeZone(in.zone).date();
            // The frame is 38 by 38 with or without a ring, so ringing a day never shifts the
            // pictures or the names below them.
            auto* frame = new ActivityBox(Qt::transparent, (markerSize + 6) / 2.0);
            frame->setFixedSize(markerSize + 6, markerSize + 6);
            if (ringed)
                frame->setFrame(ringColour, 2);
            frame->setProperty("ringed", ringed);
            // The same i chose the day above, so weekStreak is read as starting on the first day
            // of the week. The ring and image choices are also stored as properties, where they
            // can be read back from the frame.
            const QString image = markerImage(in.streak->weekStreak, i);
            frame->setProperty("image", image);
            auto* picture = new QLabel(frame);
            picture->setPixmap(AssetPath::pixmap(image, 2));
            picture->setScaledContents(true);
            // The picture is placed by hand because the frame has no layout. With scaled contents,
            // a source image of another size still fills exactly this square.
            picture->setGeometry(3, 3, markerSize, markerSize);
            frame->setObjectName(QStringLiteral("markerFrame"));
            cellColumn->addWidget(frame, 0, Qt::AlignHCenter);
            QLabel* name = activityLabel(LocaleFormats::dateWithSkeleton(day, QStringLiteral("E"), locale, in.zone), Theme::text(Theme::TextRole::bodySmall));
            name->setAlignment(Qt::AlignCenter);
            cellColumn->addWidget(name);
            markers->addWidget(cell, 1);
        }
        column->addLayout(markers);
    }
    // The note wraps: in a longer language it would otherwise widen the whole page past its column.
    QLabel* requirement = activityLabel(QStringLiteral("* ") + texts.streakRequirementTitle(), Theme::text(Theme::TextRole::bodySmall));
    requirement->setWordWrap(true);
    column->addWidget(requirement);
}
