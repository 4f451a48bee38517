#include "ChapterPopoverFrame.h"

#include "ChapterPopoverWidget.h"
#include "widgets/animation/Tween.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

ChapterPopoverFrame::ChapterPopoverFrame(ChapterPopoverWidget* content, QWidget* parent) : QWidget(parent), popover(content)
{
    setObjectName(QStringLiteral("ChapterPopoverFrame"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The room for the panel's shadow reaches past the column's edges, where the shadow has faded out.
    setProperty("mayOverhang", true);
    popover->setParent(this);
    fade = new Tween(fadeMs, this);
    connect(fade, &Tween::valueChanged, this, &ChapterPopoverFrame::applyOpacity);
    applyOpacity();
}

void ChapterPopoverFrame::setChapterIndex(int index)
{
    // A new index alone does not repaint: the panel is drawn anew when it opens.
    painter.chapterIndex = index;
}

void ChapterPopoverFrame::setOpen(bool shown)
{
    if (shown == open)
        return;
    open = shown;
    if (open)
    {
        fade->forward();
        update();
    }
    else
        fade->reverse();
    setAttribute(Qt::WA_TransparentForMouseEvents, !open);
    applyOpacity();
}

double ChapterPopoverFrame::opacity() const
{
    return fade->value();
}

void ChapterPopoverFrame::applyOpacity()
{
    const double value = fade->value();
    setVisible(value > 0 || open);
    // The effect only while fading: a widget under an effect may not paint its children in a grab.
    if (value > 0 && value < 1)
    {
        if (effect == nullptr)
        {
            effect = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(effect);
        }
        effect->setOpacity(value);
    }
    else if (effect != nullptr)
    {
        setGraphicsEffect(nullptr); // deletes the effect
        effect = nullptr;
    }
}

void ChapterPopoverFrame::setPanelGeometry(const QRect& panel)
{
    setGeometry(panel.adjusted(-shadowRoom, -shadowRoom, shadowRoom, shadowRoom));
}

QRect ChapterPopoverFrame::panelGeometry() const
{
    return geometry().adjusted(shadowRoom, shadowRoom, -shadowRoom, -shadowRoom);
}

void ChapterPopoverFrame::resizeEvent(QResizeEvent*)
{
    const int arrow = int(PopoverPainter::arrowHeight);
    popover->setGeometry(shadowRoom, shadowRoom + arrow, std::max(0, width() - 2 * shadowRoom),
        std::max(0, height() - 2 * shadowRoom - arrow));
}

void ChapterPopoverFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.translate(shadowRoom, shadowRoom);
    painter.paint(p, QSizeF(width() - 2 * shadowRoom, height() - 2 * shadowRoom));
}
