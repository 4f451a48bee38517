/*
 * Shows earned tension rods and drum heads as icon and number pairs, and stays blank until the
 * settings store may be read. The first show event schedules that moment, which sets storeRead and
 * calls refresh(), the one place that fills the labels and decides on the dots. setCourse() and
 * the taps end in the same refresh(), so a course that arrives early is kept and displayed later.
 * Mouse releases on the icons and labels come in through the event filter, which passes them to
 * tapRods() or tapHeads().
 */
#include "ChapterProgressWidget.h"

#include "BadgeWidget.h"
#include "PlainTextLabel.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

QLabel* counterLabel(QWidget* parent)
{
    return PlainTextLabel::make(QString(), Theme::text(Theme::TextRole::bodyMedium).heavier(), parent);
}

} // namespace

ChapterProgressWidget::ChapterProgressWidget(Course shown, Explain explanation, SettingsStore* store, QWidget* parent)
    : QWidget(parent), course(std::move(shown)), explain(std::move(explanation)), settings(store)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The stretch takes the spare width, so both counters sit at the right edge.
    row->addStretch(1);
    const auto icon = [this](const QString& name) {
        auto* label = new QLabel(this);
        label->setPixmap(AssetPath::pixmap(QStringLiteral("assets/images/courses/") + name, devicePixelRatioF()));
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        return label;
    };
    rodIcon = icon(QStringLiteral("tension-rod-bold.png"));
    headIcon = icon(QStringLiteral("drum-head-bold.png"));
    rodLabel = counterLabel(this);
    headLabel = counterLabel(this);
    rodLabel->installEventFilter(this);
    headLabel->installEventFilter(this);
    // Each dot is a child of its icon and is in no layout: it disappears with the icon, and
    // refresh() has to place it by hand.
    rodDot = new BadgeWidget(Theme::orange, QSize(dotSize, dotSize), rodIcon);
    headDot = new BadgeWidget(Theme::orange, QSize(dotSize, dotSize), headIcon);
    row->addWidget(rodIcon, 0, Qt::AlignVCenter);
    row->addSpacing(6);
    row->addWidget(rodLabel, 0, Qt::AlignVCenter);
    row->addSpacing(20);
    row->addWidget(new BadgeWidget(Theme::grey, QSize(4, 4), this), 0, Qt::AlignVCenter);
    row->addSpacing(20);
    row->addWidget(headIcon, 0, Qt::AlignVCenter);
    row->addSpacing(6);
    row->addWidget(headLabel, 0, Qt::AlignVCenter);
    // Room for the dots at the icons' top right.
    rodIcon->setContentsMargins(0, 4, 6, 0);
    headIcon->setContentsMargins(0, 4, 6, 0);
    // storeRead is still false here, so this first call only blanks the row.
    refresh();
}

SettingsStore& ChapterProgressWidget::store() const
{
    return settings != nullptr ? *settings : SettingsStore::instance();
}

void ChapterProgressWidget::setCourse(Course shown)
{
    course = std::move(shown);
    refresh();
}

void ChapterProgressWidget::showEvent(QShowEvent*)
{
    // A widget can be shown many times; the flag keeps later shows from scheduling again.
    if (readRequested)
        return;
    readRequested = true;
    // The store is read once, on the next turn after the view is first shown.
    QPointer<ChapterProgressWidget> self(this);
    Scheduler::shared().schedule(std::chrono::milliseconds(0), this, [self] {
        if (!self)
            return;
        self->storeRead = true;
        self->refresh();
    });
}

QString ChapterProgressWidget::rodsText() const
{
    return rodLabel->text();
}

QString ChapterProgressWidget::headsText() const
{
    return headLabel->text();
}

bool ChapterProgressWidget::rodsDotShown() const
{
    // isHidden() reports the dot's own flag, so the answer holds even while the page around it is
    // not on screen.
    return !rodDot->isHidden();
}

bool ChapterProgressWidget::headsDotShown() const
{
    return !headDot->isHidden();
}

void ChapterProgressWidget::refresh()
{
    if (!storeRead)
    {
        rodLabel->clear();
        headLabel->clear();
        rodDot->hide();
        headDot->hide();
        rodIcon->setVisible(false);
        headIcon->setVisible(false);
        return;
    }
    rodIcon->setVisible(true);
    headIcon->setVisible(true);
    // Eight rods belong to a chapter: 12 earned in a course of 5 chapters reads "12 / 40".
    rodLabel->setText(QString::number(course.earnedTensionRods) + QStringLiteral(" / ") + QString::number(8 * course.chapterCount));
    headLabel->setText(QString::number(course.earnedDrumHeads) + QStringLiteral(" / ") + QString::number(course.chapterCount));
    // Anything but a stored true leaves the dot on.
    rodDot->setVisible(store().getBool(rodsExplainedKey) != true);
    headDot->setVisible(store().getBool(headsExplainedKey) != true);
    for (QLabel* icon : { rodIcon, headIcon })
    {
        QWidget* dot = icon == rodIcon ? rodDot : headDot;
        // The size hint includes the margins, so a 24 wide pixmap gives 24 + 6 = 30 and the dot
        // starts at x = 20, flush with the right edge.
        dot->move(icon->sizeHint().width() - dotSize, 0);
        dot->raise();
    }
}

void ChapterProgressWidget::tapRods()
{
    // Stored before refresh(), which reads the key back and so removes the dot before the
    // explanation opens.
    store().setBool(rodsExplainedKey, true);
    refresh();
    if (explain)
        explain(true, rodIcon);
}

void ChapterProgressWidget::tapHeads()
{
    store().setBool(headsExplainedKey, true);
    refresh();
    if (explain)
        explain(false, headIcon);
}

bool ChapterProgressWidget::eventFilter(QObject* watched, QEvent* event)
{
    // Until the store is read, releases take the default path and nothing can be marked as
    // explained.
    if (event->type() == QEvent::MouseButtonRelease && storeRead)
    {
        if (watched == rodIcon || watched == rodLabel)
            tapRods();
        else if (watched == headIcon || watched == headLabel)
            tapHeads();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
