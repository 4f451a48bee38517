#pragma once

#include <QUrl>

#include <functional>

// Where the application sends the user to a web page: the system's web browser. Tests install a recorder.
namespace Browser {

using Opener = std::function<void(const QUrl& url)>;

// Opens http and https addresses only; anything else is refused and logged.
void open(const QUrl& url);
// Replaces the opener (none restores the system's); returns the previous one.
Opener install(Opener opener);

} // namespace Browser
