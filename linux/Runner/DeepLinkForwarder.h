#pragma once

#include <QStringList>

// A start while the program already runs on this profile: its link, or else a request to come to the front,
// goes to the running instance, and this start ends without opening a second window over the same database
// and settings.
namespace DeepLinkForwarder {

// True when a running instance took the start's link or its request to show itself.
bool forwardToRunningInstance(const QStringList& arguments);

} // namespace DeepLinkForwarder
