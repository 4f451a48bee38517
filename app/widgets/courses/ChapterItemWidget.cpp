/*
 * Lays out one chapter's details box, preview and path, and steers a drum head that is its sibling
 * on the layer. New inputs pass through runAnimations, which starts or sets the tweens, and
 * refreshViews, which hands the resulting state to the views. Each tween change calls refreshViews
 * again, so the path and the lock look follow the animations. As the drum head is not a child, the
 * item has to move and delete it itself.
 */
#include "ChapterItemWidget.h"

#include "utils/navigation/HeroController.h"
#include "ChapterItemDetailsWidget.h"
#include "ChapterSongPreview.h"
#include "DrumHeadWidget.h"
#include "models/classes/ChapterLockRules.h"
#include "services/api/CourseAddresses.h"
#include "utils/Scheduler.h"
#include "widgets/animation/Tween.h"

#include <QMouseEvent>
#include <QPainter>

ChapterItemWidget::ChapterItemWidget(Inputs inputs, SampleModel& samples, QWidget* layer, std::function<void(int)> tap)
    : QWidget(layer), current(std::move(inputs)), onTap(std::move(tap))
{
    setObjectName(QStringLiteral("ChapterItemWidget"));
    pathTween = new Tween(pathMs, this);
    lockTween = new Tween(lockMs, this);
    connect(pathTween, &Tween::valueChanged, this, [this] { refreshViews(); });
    connect(lockTween, &Tween::valueChanged, this, [this] { refreshViews(); });

    detailsBox = new ChapterItemDetailsWidget({}, this);
    previewButton = new ChapterSongPreview(chapter(), samples, this);
    DrumHeadWidget::Inputs headInputs;
    headInputs.width = headWidth;
    headInputs.height = headHeight;
    head = new DrumHeadWidget(headInputs, layer);
    // The drum head lies above the item on the layer, so taps on it must fall through to
    // mouseReleaseEvent.
    head->setAttribute(Qt::WA_TransparentForMouseEvents);
    head->setObjectName(QStringLiteral("drum-head-%1").arg(current.index));
    HeroController::setTag(head, head->objectName());
    head->show();
    setFixedHeight(itemHeight);
    runAnimations();
    refreshViews();
}

ChapterItemWidget::~ChapterItemWidget()
{
    // The layer owns the drum head as a parent, so it would outlive a removed item. If the layer
    // deleted it first, the pointer is null and nothing happens.
    delete head.data();
}

void ChapterItemWidget::setInputs(Inputs inputs)
{
    // The inputs must be stored first, because chapter(), leftSide() and the steps below read
    // them.
    current = std::move(inputs);
    previewButton->setChapter(chapter());
    if (head)
    {
        head->setObjectName(QStringLiteral("drum-head-%1").arg(current.index));
        HeroController::setTag(head, head->objectName());
    }
    runAnimations();
    refreshViews();
    placeHead();
}

void ChapterItemWidget::showCounts(const Chapter& shown)
{
    // The index must lie within the chapters. Replacing the record here also changes what lockLook
    // reads.
    current.chapters[size_t(current.index)] = shown;
    refreshViews();
}

// With an unlock index of 2, item 2 runs its path and item 3 schedules its lock to fade 1000 ms
// later, as long as the path takes. Without an index neither comparison holds, and the path goes
// straight to its end state.
void ChapterItemWidget::runAnimations()
{
    const int i = current.index;
    if (current.unlockAnimationIndex == i)
    {
        pathTween->forward();
        // Leaving here keeps the assignment at the end from overwriting the path run just started.
        return;
    }
    if (current.unlockAnimationIndex == i - 1)
    {
        QPointer<Tween> lock(lockTween);
        Scheduler::shared().schedule(std::chrono::milliseconds(lockDelayMs), this, [lock] {
            if (lock)
                lock->forward();
        });
    }
    // Below the rod threshold the path is empty, otherwise full. While held, it keeps its value
    // through the rebuild.
    if (!pathHeld)
        pathTween->setValue(chapter().earnedModerateTensionRods < ChapterLockRules::rodThreshold ? 0 : 1);
}

bool ChapterItemWidget::lockLook() const
{
    return ChapterLockRules::pathTextLocked(current.chapters, size_t(current.index));
}

std::optional<double> ChapterItemWidget::unlockValue() const
{
    if (current.unlockAnimationIndex == current.index - 1)
        return lockTween->value();
    // No value means that no unlock concerns this chapter, and the views go by the locked flag
    // alone.
    return std::nullopt;
}

double ChapterItemWidget::pathProgress() const
{
    // In a free course the path stays at 0, whatever the tween says.
    return current.course.isFree == 1 ? 0 : pathTween->value();
}

ChapterPathPainter ChapterItemWidget::pathPainter() const
{
    ChapterPathPainter path;
    path.leftToRight = leftSide();
    path.progress = pathProgress();
    return path;
}

void ChapterItemWidget::refreshViews()
{
    const Chapter& shown = chapter();
    const bool locked = lockLook();
    const std::optional<double> unlock = unlockValue();
    detailsBox->setInputs({ leftSide(), shown, locked, unlock });
    if (head)
    {
        DrumHeadWidget::Inputs headInputs = head->inputs();
        headInputs.newRods = 0;
        headInputs.rods = shown.earnedBasicTensionRods + shown.earnedModerateTensionRods;
        headInputs.imageUrl = CourseAddresses::chapterCoverArt(shown);
        headInputs.showCoverArt = shown.earnedDrumHead == 1;
        // The drum head looks locked only in a course that is not free; the details box above
        // takes the lock look without that condition.
        headInputs.locked = locked && current.course.isFree == 0;
        headInputs.unlockValue = unlock;
        const DrumHeadWidget::Inputs& before = head->inputs();
        // This runs on each tween change, so the drum head is given inputs only when one of these
        // values differs.
        if (before.rods != headInputs.rods || before.imageUrl != headInputs.imageUrl || before.showCoverArt != headInputs.showCoverArt
            || before.locked != headInputs.locked || before.unlockValue != headInputs.unlockValue)
            head->setInputs(headInputs);
    }
    const ChapterPathPainter next = pathPainter();
    if (next.shouldRepaint(painted) || next.leftToRight != painted.leftToRight)
    {
        painted = next;
        // Only the path strip is repainted, from 120 + 34 = 154 down to 234.
        update(0, topHeight + previewHeight, width(), pathHeight);
    }
}

void ChapterItemWidget::placeHead()
{
    if (!head)
        return;
    const int x = leftSide() ? 0 : width() - headWidth;
    // The frame is centred on the drum-head box.
    const QPoint centre = pos() + QPoint(x + headWidth / 2, (topHeight - headHeight) / 2 + headHeight / 2);
    head->move(centre.x() - head->width() / 2, centre.y() - head->height() / 2);
    head->raise();
}

void ChapterItemWidget::resizeEvent(QResizeEvent*)
{
    detailsBox->setGeometry(0, (topHeight - headHeight) / 2, width(), headHeight);
    const int x = leftSide() ? 0 : width() - headWidth;
    previewButton->setGeometry(x, topHeight, headWidth, previewHeight);
    placeHead();
}

void ChapterItemWidget::moveEvent(QMoveEvent*)
{
    // The drum head does not move along with the item, so it is placed again here.
    placeHead();
}

void ChapterItemWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.translate(0, topHeight + previewHeight);
    painted.paint(painter, QSizeF(width(), pathHeight));
}

void ChapterItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release inside the top 120 points counts as a tap; the preview row and the path
    // do not.
    if (event->button() != Qt::LeftButton || event->position().y() >= topHeight || !rect().contains(event->position().toPoint()))
        return;
    if (onTap)
        onTap(current.index);
}

DrumHeadWidget* ChapterItemWidget::drumHead() const
{
    return head.data();
}
