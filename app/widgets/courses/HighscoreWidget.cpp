/*
 * Lays out a leaderboard from top to bottom: the podium, the text for an empty list, the upper
 * rows, the three dots and the lower rows. The constructor splits the entries by index alone, so
 * they have to arrive already sorted by rank. All parts are created whatever the length of the
 * list, and the ones with nothing to show are hidden or stay without rows. podium() maps entries
 * to places both while building and when a place is tapped, so the picture shown and the profile
 * opened agree.
 */
#include "HighscoreWidget.h"

#include "AppLocalizations.h"
#include "BadgeWidget.h"
#include "HighscoreColumn.h"
#include "PlainTextLabel.h"
#include "screens/courses/CoursePageHooks.h"
#include "utils/painters/BoxShadow.h"
#include "utils/styles/Theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QColor blue(0xFF007FD5);

// The round picture's soft shadow, painted behind it.
class PictureShadow : public QWidget
{
public:
    PictureShadow(int size, QWidget* parent) : QWidget(parent), size(size) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPainterPath circle;
        const qreal x = (width() - size) / 2.0;
        // Must match where the constructor puts the picture, 10 down and centred: in an area 100
        // wide, a picture of 70 starts at x 15.
        circle.addEllipse(QRectF(x, 10, size, size));
        BoxShadow { QColor(0, 0, 0, 41), QPointF(0, 5), 10 }.paint(painter, circle);
    }

private:
    int size;
};

} // namespace

HighscoreWidget::HighscoreWidget(std::vector<HighscoreEntryResponse> shown, QWidget* parent) : QWidget(parent), entries(std::move(shown))
{
    setObjectName(QStringLiteral("HighscoreWidget"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* podiumRow = new QHBoxLayout();
    podiumRow->setSpacing(0);
    podiumRow->addStretch(1);
    const auto entriesAtPlaces = podium();
    for (int position = 0; position < 3; ++position)
    {
        const bool middle = position == 1;
        // Positions run left to right, so 0, 1 and 2 carry the numbers 2, 1 and 3.
        const int number = middle ? 1 : (position == 0 ? 2 : 3);
        const int pictureWidth = middle ? 100 : 70;
        const int areaHeight = middle ? 120 : 90;
        auto* place = new QWidget(this);
        place->setObjectName(QStringLiteral("podiumPlace%1").arg(number));
        place->setFixedWidth(placeWidth);
        place->installEventFilter(this);
        auto* placeColumn = new QVBoxLayout(place);
        // The side places start 60 lower. Their pictures span y 70 to 140 while the middle one
        // spans 10 to 110, which makes the first place stand higher.
        placeColumn->setContentsMargins(0, middle ? 0 : 60, 0, 0);
        placeColumn->setSpacing(2);
        auto* area = new QWidget(place);
        area->setFixedSize(placeWidth, areaHeight);
        new PictureShadow(pictureWidth, area);
        // At this point the shadow is the area's sole child, so findChild returns it. This has to
        // stay ahead of the picture and the badge, which are also stacked above the shadow because
        // they are created later.
        area->findChild<QWidget*>()->setGeometry(area->rect());
        const std::optional<HighscoreEntryResponse>& entry = entriesAtPlaces[size_t(position)];
        QWidget* picture = CoursePageHooks::shared().profilePicture(area, entry ? entry->profile.profileThumbnailUrl : std::nullopt, pictureWidth);
        // Lets a release over the picture go to the area below it and on to the place, where the
        // event filter is installed.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->move((placeWidth - pictureWidth) / 2, 10);
        auto* badge = new BadgeWidget(blue, QSize(22, 22), area, QString::number(number), Theme::text(Theme::TextRole::bodySmall).heavier().font());
        // Centres the badge 12 above the area's bottom, at y 108 in the middle and 78 at the
        // sides. The pictures end at 110 and 80, so the badge straddles their lower edge.
        badge->move((placeWidth - badge->width()) / 2, areaHeight - 12 - badge->height() / 2);
        placeColumn->addWidget(area);
        if (entry)
        {
            const int grow = middle ? 2 : 0;
            const TextStyle nameStyle = Theme::text(Theme::TextRole::bodyMedium).heavier().withColor(entry->profile.me ? blue : Theme::grey);
            QLabel* name = PlainTextLabel::make(entry->profile.name, nameStyle.withSize(nameStyle.size + grow), place);
            name->setObjectName(QStringLiteral("podiumName"));
            name->setAlignment(Qt::AlignHCenter);
            name->setWordWrap(true);
            // Room for two lines; a longer wrapped name is cut off there.
            name->setMaximumHeight(int(name->fontMetrics().lineSpacing() * 2 + 1));
            placeColumn->addWidget(name);
            const TextStyle scoreStyle = Theme::text(Theme::TextRole::bodyMedium).withColor(Theme::green);
            QLabel* score = PlainTextLabel::make(QString::number(std::lround(entry->score)), scoreStyle.withSize(scoreStyle.size + grow), place);
            score->setAlignment(Qt::AlignHCenter);
            placeColumn->addWidget(score);
        }
        placeColumn->addStretch(1);
        places[size_t(position)] = place;
        podiumRow->addWidget(place, 0, Qt::AlignTop);
        podiumRow->addStretch(1);
    }
    column->addLayout(podiumRow);
    column->addSpacing(16);

    emptyText = PlainTextLabel::make(localizations().emptyLeaderboardDescription(), Theme::text(Theme::TextRole::bodyLarge), this);
    emptyText->setAlignment(Qt::AlignHCenter);
    emptyText->setVisible(entries.empty());
    column->addWidget(emptyText);

    std::vector<HighscoreEntryResponse> middleRows;
    // With 20 entries this takes indexes 3 to 14, twelve rows, and the lower column gets 15 to 19.
    // With three entries or fewer the loop does not run.
    for (size_t i = podiumSize; i < std::min(entries.size(), firstColumnEnd); ++i)
        middleRows.push_back(entries[i]);
    upper = new HighscoreColumn(std::move(middleRows), this);
    column->addWidget(upper);

    dots = new QWidget(this);
    dots->setObjectName(QStringLiteral("leaderboardDots"));
    auto* dotRow = new QHBoxLayout(dots);
    dotRow->setContentsMargins(0, 8, 0, 8);
    dotRow->setSpacing(3);
    dotRow->addStretch(1);
    for (int i = 0; i < 3; ++i)
    {
        auto* dot = new QWidget(dots);
        dot->setFixedSize(3, 3);
        dot->setStyleSheet(QStringLiteral("background: #696969; border-radius: 1px;"));
        dotRow->addWidget(dot);
    }
    dotRow->addStretch(1);
    dots->setVisible(entries.size() > firstColumnEnd);
    column->addWidget(dots);

    std::vector<HighscoreEntryResponse> rest;
    for (size_t i = firstColumnEnd; i < entries.size(); ++i)
        rest.push_back(entries[i]);
    lower = new HighscoreColumn(std::move(rest), this);
    lower->setVisible(entries.size() > firstColumnEnd);
    column->addWidget(lower);
    column->addStretch(1);
}

// Puts entries 1, 0 and 2 at the left, middle and right place. A place beyond the end of the list
// stays empty: two entries fill the left and the middle and leave the right one without a value.
std::array<std::optional<HighscoreEntryResponse>, 3> HighscoreWidget::podium() const
{
    std::array<std::optional<HighscoreEntryResponse>, 3> shown;
    // Left the second, middle the first, right the third.
    const size_t order[] = { 1, 0, 2 };
    for (size_t position = 0; position < 3; ++position)
        if (order[position] < entries.size())
            shown[position] = entries[order[position]];
    return shown;
}

bool HighscoreWidget::emptyTextShown() const
{
    // isHidden() reports the widget's own setting, so the answer is right even before the
    // leaderboard itself is on screen; isVisible() would be false then.
    return !emptyText->isHidden();
}

bool HighscoreWidget::dotsShown() const
{
    return !dots->isHidden();
}

bool HighscoreWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
    {
        const auto shown = podium();
        for (size_t position = 0; position < 3; ++position)
            if (watched == places[position])
            {
                // A release on an empty place is consumed as well, but opens nothing.
                if (shown[position])
                    CoursePageHooks::shared().openProfile(this, shown[position]->profile);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}
