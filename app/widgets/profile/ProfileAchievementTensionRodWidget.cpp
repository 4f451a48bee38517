/*
 * Builds a grey box for one chapter: cover and song title, the two level names, and below them two
 * groups of rods parted by a line. The names are set by a callback given to LocalizationRefresh,
 * so they can be written again later. The rods start at a provisional size, and resizeEvent()
 * replaces both rod widgets when the width calls for another one. Their counts are carried over
 * from the old widgets.
 */
#include "ProfileAchievementTensionRodWidget.h"

#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"
#include "widgets/courses/CoverArtImage.h"
#include "widgets/summary/ChapterTensionRodsWidget.h"

#include "AppLocalizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

// The line belongs to the parent and has a fixed size, so layouts do not stretch it.
QWidget* divider(QWidget* parent, int height)
{
    auto* line = new QWidget(parent);
    line->setFixedSize(1, height);
    line->setStyleSheet(QStringLiteral("background: #C9C9C9;"));
    return line;
}

} // namespace

ProfileAchievementTensionRodWidget::ProfileAchievementTensionRodWidget(const ProfileChapterAchievements& chapter,
                                                                       int position, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("achievementTensionRods"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, topMargin(position), 0, 0);
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("achievementChapterBox"));
    // The selector by object name keeps the background and corners to this box; a bare rule would
    // also apply to its child widgets.
    box->setStyleSheet(QStringLiteral("#achievementChapterBox { background: #EFEFEF; border-radius: 10px; }"));
    outer->addWidget(box);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(0);

    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    auto* cover = new CoverArtImage(QUrl(chapter.coverArt), 10, box);
    cover->setFixedSize(40, 40);
    head->addWidget(cover);
    auto* song = new QLabel(chapter.songTitle, box);
    song->setObjectName(QStringLiteral("achievementSongTitle"));
    song->setTextFormat(Qt::PlainText);
    song->setFont(Theme::text(Theme::TextRole::bodyMedium).heavier().font());
    head->addWidget(song, 1);
    column->addLayout(head);
    column->addSpacing(16);

    // The level names are read once the row stands below the window's catalogue.
    auto* levels = new QHBoxLayout;
    std::vector<QLabel*> levelNames;
    for (int level = 0; level < 2; ++level)
    {
        auto* label = new QLabel(box);
        levelNames.push_back(label);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: #007FD5;"));
        label->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
        levels->addWidget(label, 1);
        // True only after the first label, so the line lands between the two names; after the
        // second label the layout holds three items.
        if (levels->count() == 1)
            levels->addWidget(divider(box, 24));
    }
    column->addLayout(levels);
    // The vector is copied into the callback because it ends with the constructor, while the
    // labels live on as children of the box. Index 0 is the basic level and 1 the moderate one.
    LocalizationRefresh::install(this, [this, levelNames] {
        if (!LocalizationRefresh::available(this))
            return;
        const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
        levelNames[0]->setText(texts.basicLevel());
        levelNames[1]->setText(texts.moderateLevel());
    });

    // The 20-point rods below last only until the first resize, as builtRodWidth is still 0 and
    // cannot match a real width.
    rodsRow = new QWidget(box);
    auto* rods = new QHBoxLayout(rodsRow);
    rods->setContentsMargins(0, 0, 0, 0);
    basic = new ChapterTensionRodsWidget(chapter.basicTensionRods, false, QSizeF(20, 50), rodsRow);
    moderate = new ChapterTensionRodsWidget(chapter.moderateTensionRods, false, QSizeF(20, 50), rodsRow);
    rods->addWidget(basic, 1, Qt::AlignCenter);
    rods->addWidget(divider(rodsRow, 50));
    rods->addWidget(moderate, 1, Qt::AlignCenter);
    column->addWidget(rodsRow);
}

int ProfileAchievementTensionRodWidget::basicRods() const
{
    return basic->tensionRods();
}

int ProfileAchievementTensionRodWidget::moderateRods() const
{
    return moderate->tensionRods();
}

void ProfileAchievementTensionRodWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The rods' cells follow the width: the rows are built again when it changes.
    const qreal rod = std::max<qreal>(4, rodWidth(rodsRow->width()));
    // The floor of 4 holds up to a row width of 72, since 72 / 8 - 5 = 4; at 320 a rod is 35 wide.
    // Skipping equal widths avoids rebuilding when only the height changes.
    if (qFuzzyCompare(rod, builtRodWidth))
        return;
    builtRodWidth = rod;
    auto* rods = static_cast<QHBoxLayout*>(rodsRow->layout());
    // Goes over the addresses of the members, so that the assignment at the end updates basic and
    // moderate themselves.
    for (ChapterTensionRodsWidget** row : { &basic, &moderate })
    {
        // The chapter is not kept, so the old widget is the only source of the count and must be
        // read before it is deleted.
        const int earned = (*row)->tensionRods();
        auto* rebuilt = new ChapterTensionRodsWidget(earned, false, QSizeF(rod, 50), rodsRow);
        // The new widget takes over the old one's place and alignment. Only the layout item is
        // deleted here; the widget needs its own delete.
        delete rods->replaceWidget(*row, rebuilt); // the layout hands the old item back to us
        delete *row;
        *row = rebuilt;
    }
}
