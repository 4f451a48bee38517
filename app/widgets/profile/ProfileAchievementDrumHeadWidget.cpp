#include "ProfileAchievementDrumHeadWidget.h"

#include "utils/styles/Theme.h"
#include "widgets/courses/DrumHeadWidget.h"

#include <QLabel>

#include <cmath>

ProfileAchievementDrumHeadWidget::ProfileAchievementDrumHeadWidget(std::vector<ProfileChapterAchievements> chapters, QWidget* parent)
    : QWidget(parent), shown(std::move(chapters))
{
    setObjectName(QStringLiteral("achievementDrumHeads"));
    setFixedHeight(int(std::ceil(gridHeight(shown.size()))));
    for (const ProfileChapterAchievements& chapter : shown)
    {
        auto* cell = new QWidget(this);
        cell->setObjectName(QStringLiteral("achievementDrumHeadCell"));
        DrumHeadWidget::Inputs drum;
        drum.width = cellSide;
        drum.height = cellSide;
        drum.rods = std::clamp(chapter.basicTensionRods + chapter.moderateTensionRods, 0, 8);
        drum.imageUrl = chapter.coverArt;
        drum.showCoverArt = true;
        auto* head = new DrumHeadWidget(drum, cell);
        head->setGeometry(0, 0, int(cellSide), int(cellSide));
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
    if (chapters == 0)
        return 0;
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
    const qreal columnWidth = std::max<qreal>(cellSide, (width() - gap) / 2);
    for (std::size_t i = 0; i < cells.size(); ++i)
    {
        const qreal left = (i % 2) * (columnWidth + gap) + (columnWidth - cellSide) / 2;
        const qreal top = qreal(i / 2) * (cellSide + gap);
        cells[i]->setGeometry(int(left), int(top), int(cellSide), int(cellSide));
    }
}
