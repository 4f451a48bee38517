#include "OnboardingAnalytics.h"

#include "AnalyticsSink.h"

namespace {

void send(const QString& name, const AnalyticsParameters& parameters = {})
{
    AnalyticsSink::shared().logEvent(name, parameters);
}

void sendWithDuration(const QString& name, qint64 durationSeconds)
{
    send(name, { { "duration", durationSeconds } });
}

} // namespace

void OnboardingAnalytics::onboardingStarted() { send("ob_started"); }

void OnboardingAnalytics::onboardingFinished(const QString& location, qint64 durationSeconds)
{
    send("ob_finished", { { "location", location }, { "triedTutorial", true }, { "duration", durationSeconds } });
}

void OnboardingAnalytics::introScreenPresented() { send("ob_intro_screen_presented"); }
void OnboardingAnalytics::introSignInTapped() { send("ob_intro_sign_in_tapped"); }
void OnboardingAnalytics::introSignUpTapped() { send("ob_intro_sign_up_tapped"); }
void OnboardingAnalytics::introExploreTapped() { send("ob_intro_explore_tapped"); }

void OnboardingAnalytics::connectScreenPresented() { send("ob_connect_screen_presented"); }
void OnboardingAnalytics::connectButtonTapped(const QString& type) { send("ob_connect_button_tapped", { { "type", type } }); }
void OnboardingAnalytics::connectedEKitPresented(qint64 seconds) { sendWithDuration("ob_connected_e_kit_presented", seconds); }
void OnboardingAnalytics::connectedContinueTapped(qint64 seconds) { sendWithDuration("ob_connected_continue_tapped", seconds); }

void OnboardingAnalytics::connectedCalibrateTapped(int amount, qint64 seconds)
{
    send("ob_connected_calibrate_tapped", { { "amount", amount }, { "duration", seconds } });
}

void OnboardingAnalytics::connectedAddMoreTapped() { send("ob_connected_add_more_tapped"); }
void OnboardingAnalytics::headphonesScreenPresented() { send("ob_headphones_screen_presented"); }

void OnboardingAnalytics::calibrateScreenPresented() { send("ob_calibrate_screen_presented"); }
void OnboardingAnalytics::turnOnScreenPresented() { send("ob_turn_on_screen_presented"); }
void OnboardingAnalytics::calibrateContinueTapped(qint64 seconds) { sendWithDuration("ob_calibrate_continue_tapped", seconds); }
void OnboardingAnalytics::calibrateSensorsBackTapped() { send("ob_calibrate_sensors_back_tapped"); }
void OnboardingAnalytics::howToPlayContinueTapped(qint64 seconds) { sendWithDuration("ob_how_to_play_continue_tapped", seconds); }
void OnboardingAnalytics::avoidBackTapped() { send("ob_avoid_hitting_back_tapped"); }
void OnboardingAnalytics::avoidHittingContinueTapped(qint64 seconds) { sendWithDuration("ob_avoid_hitting_continue_tapped", seconds); }
void OnboardingAnalytics::excessiveMovementBackTapped() { send("ob_excessive_movement_back_tapped"); }

void OnboardingAnalytics::excessiveMovementContinueTapped(qint64 seconds)
{
    sendWithDuration("ob_excessive_movement_continue_tapped", seconds);
}

void OnboardingAnalytics::fingerDrummingPresented() { send("ob_finger_drumming_presented"); }
void OnboardingAnalytics::fingerDrummingContinueTapped() { send("ob_finger_drumming_continue_tapped"); }
void OnboardingAnalytics::fingerDrummingBackTapped() { send("ob_finger_drumming_back_tapped"); }
void OnboardingAnalytics::howToFingerDrumPresented() { send("ob_how_to_finger_drum_presented"); }
void OnboardingAnalytics::howToFingerDrumContinueTapped() { send("ob_how_to_finger_drum_continue_tapped"); }
void OnboardingAnalytics::howToFingerDrumBackTapped() { send("ob_how_to_finger_drum_back_tapped"); }

void OnboardingAnalytics::cableScreen1Presented() { send("ob_cable_screen_1_presented"); }
void OnboardingAnalytics::bluetoothScreen1Presented() { send("ob_bt_screen_1_presented"); }
void OnboardingAnalytics::bluetoothScreen2Presented() { send("ob_bt_screen_2_presented"); }
void OnboardingAnalytics::searchEKitTapped() { send("ob_search_e_kit_tapped"); }
void OnboardingAnalytics::searchEKitChanged() { send("ob_search_e_kit_changed"); }
