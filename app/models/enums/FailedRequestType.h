#pragma once

// What a queued offline request changes on the server; stored as the member's index.
enum class FailedRequestType
{
    updateUserDrumKit,
    updateDrumKit,
};
