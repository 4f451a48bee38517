#pragma once

#include "models/requests/FirmwareRequest.h"
#include "models/requests/FirmwareUpdateRequest.h"
#include "models/responses/FirmwareUpdateResponse.h"

#include <QByteArray>
#include <QCoroTask>

#include <functional>

// Which firmware images are newer than a sensor system's, and the download of one image.
class FirmwareApiService
{
public:
    // Signed out (no token headers yet, or empty ones) the public path without a token; else the
    // authenticated one. Decided on every call.
    static QCoro::Task<FirmwareUpdateResponse> getFirmwareUpdates(FirmwareUpdateRequest request);
    // The progress function gets received / total bytes while the answer arrives; nothing while the total
    // is unknown.
    static QCoro::Task<QByteArray> downloadFirmware(FirmwareRequest request, std::function<void(double)> progress);
};
