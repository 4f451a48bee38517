#pragma once

#include <QString>

// The pictures of the review and survey prompts: the radio and check marks of their options, the row of
// stars and the short looping cartoon of a drummer smashing a cymbal (frames drawn here, put together as a
// GIF by gifsicle when the build passes its path in TAMBRIX_GIFSICLE, else by our own writer).
class RetentionPicturePainter
{
public:
    explicit RetentionPicturePainter(QString outputRoot);

    void writeAll() const;

private:
    QString root;
};
