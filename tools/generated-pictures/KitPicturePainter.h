#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <vector>

// The pictures of the built-in kits: one image with real alpha per kit part ("SampleLibraries/<library>/
// <part>/image.png" and its "3.0x/" variant), and one picture of each whole kit for the kit chooser. Parts are
// placed where the built-in pads put them, so the stands reach up to what they hold.
class KitPicturePainter
{
public:
    explicit KitPicturePainter(QString outputRoot);
    void writeAll() const;

    struct Part
    {
        QString library;
        QString folder;
        QString imageFile;
        int midiNote = 0;
        QPointF origin; // top-left corner in the kit's 455 × 299 area
        int zIndex = 0;
        QSizeF size;
    };

private:
    std::vector<Part> libraryParts(const QString& library) const;
    void paintPart(QPainter& painter, const Part& part) const;
    void writePart(const Part& part) const;
    void writeKitPicture(const QString& kitName, const QString& library) const;

    QString root;
};
