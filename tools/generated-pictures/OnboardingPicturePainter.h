#pragma once

#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>

// The pictures of the first-run pages: the patterned page background, the media pictures of the device choice,
// the headphones advice, finger drumming and the two course pointers, the two device cards' pictures and the
// connected sensor. Media pictures are drawn at twice their 750 × 454 point area, so they stay sharp on a
// high-density screen once the page scales them down.
class OnboardingPicturePainter
{
public:
    using Draw = std::function<void(QPainter&, QSizeF)>;

    explicit OnboardingPicturePainter(QString outputRoot);
    void writeAll() const;

private:
    // Writes root/path (PNG with alpha, or JPEG by the file's ending) of the given pixel size.
    void write(const QString& path, QSize pixels, const Draw& draw) const;

    QString root;
};
