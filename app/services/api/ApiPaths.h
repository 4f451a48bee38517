#pragma once

#include <QString>
#include <QUrl>

// Builds server paths. Every text put into a path (ids, search texts) becomes exactly one segment.
class ApiPaths
{
public:
    // Percent-encodes everything but unreserved characters, so "/" stays inside the segment. A text of dots
    // only ("." or "..") would be read as a step in the path: it fails with ErrorResponse "id-invalid".
    static QString segment(const QString& text);
    static QString segment(qint64 number) { return QString::number(number); }
    // "{base URL}/courses/{courseId}/chapters/{chapterId}/album-art" on the server selected now.
    static QUrl albumArt(qint64 courseId, qint64 chapterId);
    // "{base URL}/electronic-drum-kits/{manufacturer}/{device}": the drum module's picture. Fails as segment does.
    static QUrl electronicKitPicture(const QString& manufacturer, const QString& device);
};
