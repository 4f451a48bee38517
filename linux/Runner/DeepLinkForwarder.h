#pragma once

#include <QStringList>

// A start with a link while the program already runs: the link goes to the running instance, which shows
// it, and this start ends without opening a second window.
namespace DeepLinkForwarder {

// True when the arguments held a link and the running instance took it.
bool forwardToRunningInstance(const QStringList& arguments);

} // namespace DeepLinkForwarder
