#pragma once

#include <QTimeZone>

// The activity tests' zone: it keeps daylight saving, so day and week edges meet its changes.
inline const QTimeZone berlin("Europe/Berlin");
