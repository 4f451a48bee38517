/*
 * Holds one path: a new recording replaces the last, and each call notifies.
 */
#include "StitchingModel.h"

void StitchingModel::addAudioFile(const QString& path)
{
    audioPath = path;
    emit changed();
}
