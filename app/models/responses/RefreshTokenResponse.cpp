/*
 * Reads the new access token and its expiry; both are required and given in member order.
 */
#include "RefreshTokenResponse.h"

#include "utils/JsonReader.h"

RefreshTokenResponse RefreshTokenResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "RefreshTokenResponse");
    return { reader.requiredString("accessToken"), reader.requiredDateTime("accessTokenExpiration") };
}
