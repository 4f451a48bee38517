/*
 * Builds one cell per chapter, with a drum and the song title over its bottom 40 points, and
 * arranges the cells in two columns. The height is fixed once from the number of chapters, while
 * place() works out the horizontal positions again on each resize. Cells are filled row by row in
 * the order of the chapters.
 */
#include "ProfileAchievementDrumHeadWidget.h"

#include "utils/styles/Theme.h"
#include "widgets/courses/DrumHeadWidget.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

ProfileAchievementDrumHeadWidget::ProfileAchievementDrumHeadWidget(std::vector<ProfileChapterAchievements> chapters, QWidget* parent)
    : QWidget(parent), shown(std::move(chapters))
{
    setObjectName(QStringLiteral("achievementDrumHeads"));
    // Rounded up so that the last row is not cut: a single chapter needs 171.5 and gets 172.
    setFixedHeight(int(std::ceil(gridHeight(shown.size()))));
    for (const ProfileChapterAchievements& chapter : shown)
    {
        auto* cell = new QWidget(this);
        cell->setObjectName(QStringLiteral("achievementDrumHeadCell"));
        // The drum's frame is taller than wide: it is sized to the cell's height and centred across it.
        DrumHeadWidget::Inputs drum;
        drum.width = cellSide * DrumHeadPainter::frameWidth / DrumHeadPainter::frameHeight;
        drum.height = cellSide;
        // Both levels add up on one drum, which is given at most 8 rods: 5 basic and 6 moderate
        // ones count as 8.
        drum.rods = std::clamp(chapter.basicTensionRods + chapter.moderateTensionRods, 0, 8);
        drum.imageUrl = chapter.coverArt;
        drum.showCoverArt = true;
        auto* head = new DrumHeadWidget(drum, cell);
        head->move(int((cellSide - head->width()) / 2), 0);
        auto* title = new QLabel(chapter.songTitle, cell);
        title->setObjectName(QStringLiteral("achievementDrumHeadTitle"));
        title->setTextFormat(Qt::PlainText);
        title->setAlignment(Qt::AlignCenter);
        title->setWordWrap(true);
        title->setFont(Theme::text(Theme::TextRole::bodyMedium).heavier().font());
        title->setGeometry(0, int(cellSide) - 40, int(cellSide), 40);
        cells.push_back(cell);
    }
}

qreal ProfileAchievementDrumHeadWidget::gridHeight(std::size_t chapters)
{
    // Without this case, zero rows would give a height of -10.
    if (chapters == 0)
        return 0;
    // The integer division comes before the conversion and rounds odd counts up: 5 chapters give 6
    // / 2 = 3 rows, so 3 × 171.5 + 2 × 10 = 534.5.
    const qreal rows = qreal((chapters + 1) / 2);
    return rows * cellSide + (rows - 1) * gap;
}

void ProfileAchievementDrumHeadWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void ProfileAchievementDrumHeadWidget::place()
{
    // In a column narrower than two cells the cells narrow with it; the drum, sized by the cell's height, still fits.
    const qreal columnWidth = std::max<qreal>(0, (width() - gap) / 2);
    const qreal side = std::min(cellSide, columnWidth);
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        // Each cell is centred in its column. At width 400 a column is 195 wide, so cells start at
        // 11.75 and at 205 + 11.75 = 216.75, cut to 11 and 216.
        const qreal left = (i % 2) * (columnWidth + gap) + (columnWidth - side) / 2;
        const qreal top = qreal(i / 2) * (cellSide + gap);
        QWidget* cell = cells[i];
        cell->setGeometry(int(left), int(top), int(side), int(cellSide));
        if (auto* head = cell->findChild<DrumHeadWidget*>())
            head->move(int((side - head->width()) / 2), 0);
        if (auto* title = cell->findChild<QLabel*>(QStringLiteral("achievementDrumHeadTitle")))
            title->setGeometry(0, int(cellSide) - 40, int(side), 40);
    }
}
