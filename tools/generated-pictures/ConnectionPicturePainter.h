#pragma once

#include <QPainter>
#include <QSize>
#include <QString>

#include <functional>

// The pictures of the connection pages: the USB cable, the battery glyph, the hit indicator's two layers, the
// three pulses and the sensor of the searching picture, and the radio buttons of the placement choice. Each
// small picture is written at its point size and in the 2.0x and 3.0x folders beside it.
class ConnectionPicturePainter
{
public:
    using Draw = std::function<void(QPainter&, QSizeF)>;

    explicit ConnectionPicturePainter(QString outputRoot);
    void writeAll() const;

private:
    // Writes folder/name at its point size, then at twice and three times that size in "2.0x" and "3.0x".
    void writeScaled(const QString& folder, const QString& name, QSize points, const Draw& draw) const;
    void write(const QString& path, QSize pixels, const Draw& draw) const;

    QString root;
};
