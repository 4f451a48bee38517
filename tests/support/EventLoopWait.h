#pragma once

#include <functional>

namespace tambrix::test {

// Runs the main thread's event loop (Qt's, with JUCE's inside where the test has it) until the predicate
// holds or the time-out passes; true when the predicate held.
bool runMainLoopUntil(const std::function<bool()>& predicate, int timeoutMs = 5000);

// Runs the event loop for a while, for things that must not happen.
void runMainLoopFor(int ms);

// Delivers what is already posted (queued calls, their replies, deleteLater) and what that posts in turn,
// without waiting for anything new: a coroutine waiting on such a reply finishes instead of being abandoned
// with its frame when the messenger or the process goes away.
void deliverPostedWork();

} // namespace tambrix::test
