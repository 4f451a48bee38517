#include "MarqueeWidget.h"

#include "utils/Scheduler.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"

#include <QScrollBar>

#include <algorithm>

MarqueeWidget::MarqueeWidget(QWidget* text, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setProperty("scrollsSideways", true); // a text longer than the box moves through it
    setWidgetResizable(false);
    setAlignment(Qt::AlignCenter);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("background: transparent;"));
    if (text != nullptr)
    {
        text->adjustSize();
        setWidget(text);
    }
    setFixedHeight(text != nullptr ? text->sizeHint().height() : 0);
    scroll = new Tween(travelMs, this);
    connect(scroll, &Tween::valueChanged, this, [this](double value) { horizontalScrollBar()->setValue(qRound(value)); });
    connect(scroll, &Tween::finished, this, [this] { next(); });
}

int MarqueeWidget::offset() const { return horizontalScrollBar()->value(); }

int MarqueeWidget::maxOffset() const { return horizontalScrollBar()->maximum(); }

void MarqueeWidget::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    if (started)
        return;
    started = true;
    // After the first frame: start 50 points in (as far as the text allows), then loop.
    Scheduler::shared().schedule(std::chrono::milliseconds(0), this, [this] {
        horizontalScrollBar()->setValue(std::min(startInset, maxOffset()));
        leg = Leg::idle;
        next();
    });
}

void MarqueeWidget::hideEvent(QHideEvent* event)
{
    QScrollArea::hideEvent(event);
    // The loop stops once the view no longer shows; it starts again when shown.
    scroll->stop();
    if (waitId != 0)
        Scheduler::shared().cancel(waitId);
    waitId = 0;
    leg = Leg::idle;
    started = false;
}

void MarqueeWidget::next()
{
    auto wait = [this](Leg after) {
        leg = after == Leg::toEnd ? Leg::waitBeforeEnd : Leg::waitBeforeStart;
        waitId = Scheduler::shared().schedule(std::chrono::milliseconds(pauseMs), this, [this, after] {
            waitId = 0;
            leg = after;
            // A text that fits has nowhere to go: the loop only waits.
            scroll->setValue(offset());
            scroll->animateTo(after == Leg::toEnd ? maxOffset() : 0, travelMs,
                              after == Leg::toEnd ? Curves::ease() : Curves::easeOut());
        });
    };
    switch (leg)
    {
    case Leg::idle:
    case Leg::toStart:
        wait(Leg::toEnd);
        break;
    case Leg::toEnd:
        wait(Leg::toStart);
        break;
    case Leg::waitBeforeEnd:
    case Leg::waitBeforeStart:
        break;
    }
}
