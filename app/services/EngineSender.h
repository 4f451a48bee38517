#pragma once

class TambrixInteropSender;

// The sender a model calls into the engine with: the one it was given (tests), else the process bridge's,
// looked up at each call so that building a model never creates the bridge.
class EngineSender
{
public:
    explicit EngineSender(TambrixInteropSender* given = nullptr) : given(given) {}

    TambrixInteropSender& operator()() const;

private:
    TambrixInteropSender* given;
};
