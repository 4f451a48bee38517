/*
 * Sets number formatting for the whole process, so it must run after QApplication's constructor.
 */
#include "MediaPlayerSetup.h"

#include <clocale>

void MediaPlayerSetup::ensureInitialized()
{
    std::setlocale(LC_NUMERIC, "C");
}
