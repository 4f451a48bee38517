#pragma once

#include <QString>

// Why a firmware download failed, as far as the user can act on it.
enum class UpdateErrorType
{
    serverOffline,
    requestSupport,
};

inline QString updateErrorTypeName(UpdateErrorType type)
{
    return type == UpdateErrorType::serverOffline ? QStringLiteral("serverOffline") : QStringLiteral("requestSupport");
}
