/*
 * Draws a single rod into its box, choosing between the frames of a new rod and the static
 * picture. Rod numbers start at 1 while sequences and boxes start at 0, so rod 3 uses sequence 2,
 * box 2 and the static picture numbered 3.
 */
#include "TensionRodAnimation.h"

#include "RewardFrames.h"
#include "utils/images/AssetPath.h"

#include <QPainter>

const std::array<QRectF, 8>& TensionRodAnimation::boxes()
{
    static const std::array<QRectF, 8> table { QRectF(200, -2, 104, 140), QRectF(263, 113, 120, 84), QRectF(264, 234, 120, 84),
        QRectF(211, 298, 161, 113), QRectF(73, 293, 97, 113), QRectF(-6, 237, 113, 84), QRectF(-12, 105, 120, 90),
        QRectF(75, 9, 91, 127) };
    return table;
}

void TensionRodAnimation::paint(QPainter& painter, double devicePixelRatio) const
{
    const QRectF box(offset, size);
    if (isNew)
    {
        const RewardFrames::Source& source = RewardFrames::tensionRods();
        // Three things can be absent here: the source, its answer and the frames in it. In each
        // case the code goes on to the static picture.
        if (const RewardFrames::Frames* frames = source ? source(number - 1) : nullptr; frames != nullptr && !frames->empty())
        {
            RewardFrames::paintFrame(painter, *frames, animation, box, frameCount);
            return;
        }
    }
    // Not reached by a new rod with frames, which is painted at 0 too.
    if (animation == 0)
        return;
    const QPixmap picture = AssetPath::pixmap(QStringLiteral("assets/images/courses/tension-rod-static-%1.png").arg(number), devicePixelRatio);
    painter.drawPixmap(box, picture, QRectF(QPointF(0, 0), picture.size()));
}
