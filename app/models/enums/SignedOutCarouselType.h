#pragma once

#include <QString>

class AppLocalizations;

// The three reasons to sign up that the signed-out account content pages through, in order.
enum class SignedOutCarouselType
{
    drumKits,
    sync,
    handedness,
};

inline constexpr int signedOutCarouselTypeCount = 3;

namespace SignedOutCarouselTypeExtension {

QString image(SignedOutCarouselType type);
QString title(SignedOutCarouselType type, const AppLocalizations& texts);
QString description(SignedOutCarouselType type, const AppLocalizations& texts);

} // namespace SignedOutCarouselTypeExtension
