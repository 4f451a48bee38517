#pragma once

// The two requests that wait in the offline queue when no response arrived: the user's kit choice and a
// kit's settings save. The stored index is never read back.
enum class FailedRequestType
{
    updateUserDrumKit,
    updateDrumKit,
};
