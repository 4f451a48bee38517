#pragma once

// What a queued offline request changes on the server; stored as the member's index.
enum class FailedRequestType
{
    updateUserDrumKit,
    updateDrumKit,
    // A finished practice session: each one is kept, none supersedes another.
    uploadPracticeSession,
};

// A request that sets a value on the server: a newer one for the same address makes an older one stale.
constexpr bool setsAValue(FailedRequestType type) { return type != FailedRequestType::uploadPracticeSession; }
