/*
 * Sends the events of the first-run flow, from the intro screens through connecting and
 * calibrating to the tutorials. Each function makes one call to the catalogue's send with an event
 * name and, where there are any, its values. The class measures no time and remembers no step:
 * durations arrive as finished second counts, and calling in the right order is up to the screens.
 */
#include "OnboardingAnalytics.h"

#include "AnalyticsCatalogue.h"
#include "AnalyticsTexts.h"

using AnalyticsCatalogue::send;

void OnboardingAnalytics::onboardingStarted() { send("onboardingStarted"); }

void OnboardingAnalytics::onboardingFinished(const QString& location, qint64 seconds)
{
    // The constant true is the "triedTutorial" value and has to stay between the location and the
    // duration, because the values are told apart by position only.
    send("onboardingFinished", { location, true, seconds });
}

void OnboardingAnalytics::introScreenPresented() { send("introScreenPresented"); }
void OnboardingAnalytics::introSignInTapped() { send("introSignInTapped"); }
void OnboardingAnalytics::introSignUpTapped() { send("introSignUpTapped"); }
void OnboardingAnalytics::introExploreTapped() { send("introExploreTapped"); }

void OnboardingAnalytics::connectScreenPresented() { send("connectScreenPresented"); }
// The type is sent as free text without a check, so the caller's spelling is what appears in the
// event.
void OnboardingAnalytics::connectButtonTapped(const QString& type) { send("connectButtonTapped", { type }); }
void OnboardingAnalytics::connectedEKitPresented(qint64 seconds) { send("connectedEKitPresented", { seconds }); }
void OnboardingAnalytics::connectedContinueTapped(qint64 seconds) { send("connectedContinueTapped", { seconds }); }
// The amount goes before the duration here, whereas tutorialFinished puts the duration first. Both
// are integers, so swapping them would still compile and would silently exchange the two values.
void OnboardingAnalytics::connectedCalibrateTapped(int amount, qint64 seconds) { send("connectedCalibrateTapped", { amount, seconds }); }
void OnboardingAnalytics::connectedAddMoreTapped() { send("connectedAddMoreTapped"); }
void OnboardingAnalytics::headphonesScreenPresented() { send("headphonesScreenPresented"); }
void OnboardingAnalytics::searchEKitTapped() { send("searchEKitTapped"); }
void OnboardingAnalytics::searchEKitChanged() { send("searchEKitChanged"); }
void OnboardingAnalytics::cableScreen1Presented() { send("cableScreen1Presented"); }
void OnboardingAnalytics::bluetoothScreen1Presented() { send("bluetoothScreen1Presented"); }
void OnboardingAnalytics::bluetoothScreen2Presented() { send("bluetoothScreen2Presented"); }

void OnboardingAnalytics::calibrateScreenPresented() { send("calibrateScreenPresented"); }
void OnboardingAnalytics::turnOnScreenPresented() { send("turnOnScreenPresented"); }
void OnboardingAnalytics::calibrateContinueTapped(qint64 seconds) { send("calibrateContinueTapped", { seconds }); }
void OnboardingAnalytics::calibrateSensorsBackTapped() { send("calibrateSensorsBackTapped"); }
void OnboardingAnalytics::howToPlayContinueTapped(qint64 seconds) { send("howToPlayContinueTapped", { seconds }); }
void OnboardingAnalytics::avoidBackTapped() { send("avoidBackTapped"); }
void OnboardingAnalytics::avoidHittingContinueTapped(qint64 seconds) { send("avoidHittingContinueTapped", { seconds }); }
void OnboardingAnalytics::excessiveMovementBackTapped() { send("excessiveMovementBackTapped"); }
void OnboardingAnalytics::excessiveMovementContinueTapped(qint64 seconds) { send("excessiveMovementContinueTapped", { seconds }); }

void OnboardingAnalytics::fingerDrummingPresented() { send("fingerDrummingPresented"); }
void OnboardingAnalytics::fingerDrummingContinueTapped() { send("fingerDrummingContinueTapped"); }
void OnboardingAnalytics::fingerDrummingBackTapped() { send("fingerDrummingBackTapped"); }
void OnboardingAnalytics::howToFingerDrumPresented() { send("howToFingerDrumPresented"); }
void OnboardingAnalytics::howToFingerDrumContinueTapped() { send("howToFingerDrumContinueTapped"); }
void OnboardingAnalytics::howToFingerDrumBackTapped() { send("howToFingerDrumBackTapped"); }

// For a song that took 95 seconds and stopped twice, the values are 95 and then 2.
void OnboardingAnalytics::tutorialFinished(qint64 seconds, int stops) { send("tutorialFinished", { seconds, stops }); }
void OnboardingAnalytics::tooltipTabBarPresented() { send("tooltipTabBarPresented"); }
// The duration comes before the type, in the same order as the parameters.
void OnboardingAnalytics::tooltipTabBarNextTapped(qint64 seconds, const QString& type) { send("tooltipTabBarNextTapped", { seconds, type }); }
void OnboardingAnalytics::tooltipTabBarFinished(qint64 seconds) { send("tooltipTabBarFinished", { seconds }); }
// The enumeration is turned into its text first, so cable2 is sent as "cable2" and not as a number
// that would change if the enumerators were reordered.
void OnboardingAnalytics::onboardingHelpTapped(ElectronicKitHelpSource source) { send("onboardingHelpTapped", { AnalyticsTexts::text(source) }); }
