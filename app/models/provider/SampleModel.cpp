/*
 * Holds the state of one preview and emits changed() after each update, except when endPlaying is
 * told to stay silent.
 */
#include "SampleModel.h"

#include "utils/TimeTexts.h"

void SampleModel::timeUpdated(double newPosition, double newLength)
{
    position = newPosition;
    length = newLength;
    emit changed();
}

void SampleModel::startLoading(int index)
{
    // The playing index stays, so one item can load while another plays.
    loading = index;
    emit changed();
}

void SampleModel::startPlaying(int index)
{
    loading.reset();
    playing = index;
    emit changed();
}

void SampleModel::endPlaying(bool notify)
{
    loading.reset();
    playing.reset();
    position = 0;
    length = 0;
    if (notify)
        emit changed();
}

QString SampleModel::timeRemainingFormatted() const { return TimeTexts::remaining(length - position); }
