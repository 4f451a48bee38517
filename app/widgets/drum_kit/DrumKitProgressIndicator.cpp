/*
 * Draws the load ring from a stored progress value and lets mouse events through to what lies
 * beneath.
 */
#include "DrumKitProgressIndicator.h"

#include <QPainter>

DrumKitProgressIndicator::DrumKitProgressIndicator(QWidget* parent) : QWidget(parent)
{
    setObjectName("kitLoadRing");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DrumKitProgressIndicator::setProgress(qreal progress)
{
    // qFuzzyCompare is unreliable near 0, hence the added 1.
    if (qFuzzyCompare(progress + 1, ring.progress + 1))
        return;
    ring.progress = progress;
    update();
}

void DrumKitProgressIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    ring.paint(painter, size());
}
