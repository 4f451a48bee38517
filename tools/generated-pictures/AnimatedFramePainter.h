#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

// Our animated WebP sequences, drawn frame by frame and encoded at build time: the four tension rods of the
// run summary (38 frames), the eight course tension rods (35), the three drum keys (29) and the nine stick and
// foot strokes of the virtual kit (35), each at twice its box size in a "2.0x/" folder. Every frame differs
// from the one before, so the encoder keeps every frame.
class AnimatedFramePainter
{
public:
    // Draws frame i of n into a canvas of the sequence's logical size (the painter is already scaled by 2).
    using Frame = std::function<void(QPainter&, int frame, int frames)>;

    struct Sequence
    {
        QString path; // below the output folder, with the file name
        QSizeF size;  // logical size in points
        int frames = 0;
        Frame paint;
    };

    explicit AnimatedFramePainter(QString outputRoot);

    static std::vector<Sequence> sequences();
    static std::vector<QImage> render(const Sequence& sequence);

    // Writes every sequence; throws when one cannot be encoded with its frame count.
    void writeAll() const;

private:
    QString root;
};
