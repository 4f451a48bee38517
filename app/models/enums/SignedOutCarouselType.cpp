/*
 * Supplies the picture, title and body text of each sign-up reason; the picture is found through
 * the member's number, the texts through switches.
 */
#include "SignedOutCarouselType.h"

#include "AppLocalizations.h"

namespace SignedOutCarouselTypeExtension {

QString image(SignedOutCarouselType type)
{
    // The number counts from 0: drumKits gives sign-out-carousel0.png and handedness
    // sign-out-carousel2.png, so reordering the members would pair pictures with the wrong texts.
    return QStringLiteral("assets/images/account/sign-out-carousel%1.png").arg(static_cast<int>(type));
}

QString title(SignedOutCarouselType type, const AppLocalizations& texts)
{
    switch (type)
    {
    // The catalogue counts its reasons from 1, one ahead of the member's own number.
    case SignedOutCarouselType::drumKits: return texts.signUpReason1Title();
    case SignedOutCarouselType::sync: return texts.signUpReason2Title();
    case SignedOutCarouselType::handedness: return texts.signUpReason3Title();
    }
    return {};
}

QString description(SignedOutCarouselType type, const AppLocalizations& texts)
{
    switch (type)
    {
    case SignedOutCarouselType::drumKits: return texts.signUpReason1Body();
    case SignedOutCarouselType::sync: return texts.signUpReason2Body();
    case SignedOutCarouselType::handedness: return texts.signUpReason3Body();
    }
    return {};
}

} // namespace SignedOutCarouselTypeExtension
