/*
 * Lays out four counters in a centred row, separated by grey dots, and fills them from a course.
 * The constructor builds the labels once, in a fixed order, and refresh() writes to them by index,
 * so the two must change together. setCourse() replaces the copy of the course and only rewrites
 * the texts.
 */
#include "CourseProgressWidget.h"

#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// The 4-point grey dot between two items.
QLabel* dot(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFixedSize(4, 4);
    // Eight pixels at a ratio of 2 make 4 points, the label's size, and keep the circle sharp on
    // dense screens.
    QPixmap pixmap(8, 8);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::grey);
    painter.drawEllipse(QRectF(0, 0, 4, 4));
    // Painting has to end before the pixmap is handed on.
    painter.end();
    label->setPixmap(pixmap);
    return label;
}

} // namespace

CourseProgressWidget::CourseProgressWidget(const Course& shown, QWidget* parent) : QWidget(parent), course(shown)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    // Parallel to the gaps below. The first entry is empty because the chapter count has no icon.
    const QString iconNames[] = { QString(), QStringLiteral("tension-rod.png"), QStringLiteral("drum-head.png"), QStringLiteral("drum-key.png") };
    const int iconGaps[] = { 0, 6, 8, 8 };
    const TextStyle style = Theme::text(Theme::TextRole::bodyMedium).heavier();
    for (int i = 0; i < 4; ++i)
    {
        if (i > 0)
        {
            row->addSpacing(8);
            row->addWidget(dot(this), 0, Qt::AlignVCenter);
            row->addSpacing(8);
        }
        if (!iconNames[i].isEmpty())
        {
            auto* icon = new QLabel(this);
            icon->setPixmap(AssetPath::pixmap(QStringLiteral("assets/images/courses/") + iconNames[i], devicePixelRatioF()));
            icons << icon;
            row->addWidget(icon, 0, Qt::AlignVCenter);
            row->addSpacing(iconGaps[i]);
        }
        auto* label = new QLabel(this);
        label->setTextFormat(Qt::PlainText);
        label->setFont(style.font());
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, style.color);
        label->setPalette(palette);
        labels << label;
        row->addWidget(label, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    refresh();
}

void CourseProgressWidget::setCourse(const Course& shown)
{
    course = shown;
    refresh();
}

QStringList CourseProgressWidget::texts() const
{
    QStringList list;
    for (const QLabel* label : labels)
        list << label->text();
    return list;
}

void CourseProgressWidget::refresh()
{
    const AppLocalizations& t = localizations();
    // One chapter has its own wording; every other count, zero included, takes the plural text.
    labels[0]->setText(course.chapterCount == 1 ? t.oneChapterTitle() : t.multipleChapterTitle(course.chapterCount));
    // With 5 chapters and 12 rods earned, the values are 12 and 40.
    labels[1]->setText(t.slash(course.earnedTensionRods, 8 * course.chapterCount));
    labels[2]->setText(t.slash(course.earnedDrumHeads, course.chapterCount));
    labels[3]->setText(t.slash(course.earnedDrumKeys, 3));
}
