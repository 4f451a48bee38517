#pragma once

#include <QUrl>

#include <functional>

// Where the application sends the user to a web page: the system's web browser. When the desktop opens
// none, a toast over the window says so and shows the address to copy. Tests install a recorder.
namespace Browser {

using Opener = std::function<void(const QUrl& url)>;
// The desktop's part: true when it opened the page.
using SystemOpener = std::function<bool(const QUrl& url)>;

// Opens http and https addresses only; anything else is refused and logged.
void open(const QUrl& url);
// Replaces the opener (none restores the system's); returns the previous one.
Opener install(Opener opener);
// Replaces the desktop's opener behind the system's (none restores it); returns the previous one.
SystemOpener installSystemOpener(SystemOpener opener);

} // namespace Browser
