/*
 * Builds one achievement row in the constructor, with nothing updated later. The earned kind
 * steers it twice: first it picks the words on the left, then the figure on the right, where the
 * drum head has a branch of its own that ends the constructor early. The accessors read back what
 * was built.
 */
#include "ActivityAchievementItem.h"

#include "ActivityBox.h"
#include "ActivityText.h"

#include "services/api/ApiPaths.h"
#include "utils/AppLocalization.h"
#include "widgets/courses/DrumHeadWidget.h"
#include "widgets/courses/DrumKeysWidget.h"
#include "widgets/summary/ChapterTensionRodsWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

ActivityAchievementItem::ActivityAchievementItem(const TrackingAchievementResponse& achievement, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("achievementItem"));
    const AppLocalizations& texts = AppLocalization::instance();
    const std::optional<EarnedType> kind = achievement.earnedType();
    auto* box = new ActivityBox(Qt::white, 16, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(box);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(16, 12, 16, 12);

    // The labels have no parent yet; they become children of the white box when `row` takes this
    // layout.
    auto* words = new QVBoxLayout;
    words->setSpacing(10);
    // Drum keys are worded for the whole course. The other kinds, a missing one included, are
    // worded for a chapter, and a chapter without a level is passed on as 0.
    const QString title = kind == EarnedType::drumKeys ? texts.courseCompletedTitle(achievement.courseTitle)
                                                       : texts.courseChapterTitle(achievement.courseTitle, achievement.chapterLevel.value_or(0));
    titleLabel = activityLabel(title, Theme::text(Theme::TextRole::titleSmall));
    titleLabel->setWordWrap(true);
    words->addWidget(titleLabel);
    // For drum keys `subtitleLabel` stays null, which `subtitle` relies on.
    if (kind != EarnedType::drumKeys)
    {
        subtitleLabel = activityLabel(texts.levelTitle(achievement.difficulty.value_or(QString())), Theme::text(Theme::TextRole::bodyMedium));
        words->addWidget(subtitleLabel);
    }
    words->addStretch(1);
    row->addLayout(words, 1);

    if (kind == EarnedType::drumHead)
    {
        figureKind = QStringLiteral("drumHead");
        // The whole drum fits the row's 56 points of height, centred in a slot of 100.
        DrumHeadWidget::Inputs head;
        head.height = figureHeight;
        // The width follows from the height of 56 by the painter's own frame proportions, rounded
        // down to a whole number.
        head.width = std::floor(figureHeight * DrumHeadPainter::frameWidth / DrumHeadPainter::frameHeight);
        head.rods = 8;
        head.showCoverArt = true;
        // Without a chapter there is no address to build, so `imageUrl` keeps its default.
        if (achievement.chapterId)
            head.imageUrl = ApiPaths::albumArt(achievement.courseId, *achievement.chapterId).toString();
        auto* slot = new QWidget;
        slot->setObjectName(QStringLiteral("drumHeadSlot"));
        slot->setFixedSize(drumHeadSlotWidth, figureHeight);
        auto* centred = new QHBoxLayout(slot);
        centred->setContentsMargins(0, 0, 0, 0);
        centred->addWidget(new DrumHeadWidget(head), 0, Qt::AlignCenter);
        row->addWidget(slot);
        // Leaves before the gold frame is built, so a new step meant for all kinds has to go above
        // this branch.
        return;
    }
    // Tension rods, drum keys and a kind none of the texts names sit in a gold-framed grey box.
    auto* frame = new ActivityBox(QColor(0xFFEFEFEF), 10);
    frame->setFrame(goldFrame, 2);
    // The margins below leave 104 - 12 = 92 by 56 - 8 = 48, which takes the rods' height of 44 and
    // the keys' height of 40 and keeps both clear of the 2-wide frame.
    frame->setFixedSize(104, figureHeight);
    auto* inside = new QHBoxLayout(frame);
    inside->setContentsMargins(6, 4, 6, 4);
    if (kind == EarnedType::tensionRod)
    {
        figureKind = QStringLiteral("tensionRods");
        inside->addWidget(new ChapterTensionRodsWidget(achievement.earnedTensionRods, false, QSizeF(20, 44)), 0, Qt::AlignCenter);
    }
    else
    {
        // A missing kind lands here as well, so it shows the keys figure beside the chapter
        // wording.
        figureKind = QStringLiteral("drumKeys");
        DrumKeysWidget::Inputs keys;
        keys.earned = achievement.earnedDrumKeys;
        keys.keyWidth = 24;
        keys.keyHeight = 40;
        inside->addWidget(new DrumKeysWidget(keys), 0, Qt::AlignCenter);
    }
    row->addWidget(frame);
}

// `titleLabel` has no initial value in the class; the constructor sets it before its early return,
// so it is valid for each kind.
QString ActivityAchievementItem::title() const { return titleLabel->text(); }

QString ActivityAchievementItem::subtitle() const { return subtitleLabel != nullptr ? subtitleLabel->text() : QString(); }
