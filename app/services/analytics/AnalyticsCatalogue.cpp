/*
 * Keeps the table that ties each helper name to an event name and its ordered keys, and sends
 * events by looking rows up in it. The first call of events() builds the table, and the first call
 * of byHelper() builds a hash index of pointers into it; neither changes afterwards. send() takes
 * its row from byHelper(), pairs the caller's values with the keys by position and passes the
 * result to the controller, which may still hold the event back. A new event needs a row here and
 * a helper that uses the same text.
 */
#include "AnalyticsCatalogue.h"

#include "AnalyticsController.h"

#include <QtGlobal>

#include <cstring>
#include <string_view>
#include <unordered_map>

// Copies the keys into Qt strings in table order. fromLatin1 fits because the keys are plain
// ASCII; an event without keys gives an empty list.
QStringList AnalyticsEventSpec::keyNames() const
{
    QStringList names;
    for (const char* key : keys)
        names.push_back(QString::fromLatin1(key));
    return names;
}

namespace {

using G = AnalyticsGroup;

// Copied into the rows of practiceSong, performSong and songStatisticsTapped. A change here alters
// the parameters of all three events, and their helpers must then pass values in the new order.
// performanceFinished spells out its own list because "score" comes first there.
const std::vector<const char*> courseChapterLevelSong { "course", "chapter", "difficulty", "song_name" };

// Each row holds the group, the helper name used for lookup, the event name as sent, and the keys.
// Helper and event name need not resemble each other: logMacKeyboardId sends
// "mac_keyboard_updated". Helper names must be unique, since the index keeps one row per name.
// Reordering a row's keys without changing its helper would put values under the wrong names.
std::vector<AnalyticsEventSpec> buildTable()
{
    return {
        // Account
        { G::account, "sendUpdateFinished", "update_finished", {} },
        { G::account, "sendUpdateErrors", "update_errors", { "error_type", "error_code" } },
        { G::account, "drumPresetChanged", "drum_preset_changed", { "to", "from" } },
        { G::account, "accountCreated", "account_created", {} },
        { G::account, "logOutTapped", "log_out_tapped", {} },
        { G::account, "loggedIn", "logged_in", {} },
        { G::account, "forgotPasswordTapped", "forgot_password_tapped", {} },
        { G::account, "privacyPolicyTapped", "privacy_policy_tapped", { "location" } },
        { G::account, "termsOfUseTapped", "terms_of_use_tapped", { "location" } },
        { G::account, "deleteAccountTapped", "delete_account_tapped", {} },
        { G::account, "changePasswordTapped", "change_password_tapped", {} },
        { G::account, "changeEmailTapped", "change_email_tapped", {} },
        { G::account, "usernameChanged", "username_changed", {} },
        { G::account, "nameChanged", "name_changed", {} },
        { G::account, "profilePictureChanged", "profile_picture_changed", { "source" } },
        { G::account, "deletedProfilePicture", "deleted_profile_picture", {} },
        { G::account, "updateLanguageTapped", "update_language_tapped", { "from", "to" } },
        { G::account, "sendGestureControlsTapped", "gesture_controls_tapped", {} },
        { G::account, "sendKneeSensorSetupTapped", "knee_sensor_setup_tapped", {} },
        { G::account, "sendStickSensorSetupTapped", "stick_sensor_setup_tapped", {} },
        { G::account, "sendBatteryLevelTapped", "battery_level_tapped", {} },
        { G::account, "handednessChanged", "handedness_changed", { "to", "apply_to_all" } },
        { G::account, "twistGestureChanged", "twist_gesture_changed", { "gesture", "apply_to_all" } },
        { G::account, "resendCodeRequested", "resend_code_requested", {} },
        { G::account, "emailVerified", "email_verified", { "type" } },
        { G::account, "createAccountTapped", "create_account_tapped", { "location" } },
        { G::account, "logInTapped", "log_in_tapped", { "location" } },
        { G::account, "skipLogInTapped", "skip_log_in_tapped", { "location" } },
        // Courses
        { G::courses, "bpmChanged", "bpm_changed", {} },
        { G::courses, "drumPlaybackVolumeChanged", "drum_playback_volume_changed", {} },
        { G::courses, "drumVolumeChanged", "drum_volume_changed", {} },
        { G::courses, "metronomeVolumeChanged", "metronome_volume_changed", {} },
        { G::courses, "instrumentalVolumeChanged", "instrumental_volume_changed", {} },
        { G::courses, "vocalVolumeChanged", "vocal_volume_changed", {} },
        { G::courses, "practiceSong", "practice_song", courseChapterLevelSong },
        { G::courses, "performSong", "perform_song", courseChapterLevelSong },
        { G::courses, "sectionLoopChanged", "section_loop_changed", {} },
        { G::courses, "chapterTapped", "chapter_tapped", { "course", "chapter" } },
        { G::courses, "activitySwitchedInterval", "activity_switched_interval", {} },
        { G::courses, "activitySwitchedType", "activity_switched_type", { "from", "to" } },
        { G::courses, "songStatisticsTapped", "song_statistics_tapped", courseChapterLevelSong },
        { G::courses, "songInfoTapped", "song_info_tapped", { "course", "chapter", "song_name" } },
        { G::courses, "courseTapped", "course_tapped", { "course" } },
        { G::courses, "noteHighwayCancelled", "note_highway_cancelled", {} },
        { G::courses, "activityTapped", "activity_tapped", { "signed_in" } },
        { G::courses, "coursesTapped", "courses_tapped", { "signed_in" } },
        { G::courses, "performanceFinished", "performance_finished", { "score", "course", "chapter", "difficulty", "song_name" } },
        { G::courses, "resetScore", "reset_score", {} },
        // Free play
        { G::freePlay, "logWindowsKeyboardId", "windows_keyboard_updated", { "keyboard" } },
        { G::freePlay, "logMacKeyboardId", "mac_keyboard_updated", { "keyboard" } },
        { G::freePlay, "logDrumHit", "drum_hit", { "name", "preset", "location", "velocity" } },
        { G::freePlay, "supportEmailTapped", "support_email_tapped", {} },
        { G::freePlay, "feedbackTapped", "feedback_tapped", {} },
        { G::freePlay, "sendTrackingSession", "finished_tracking_session", { "mode", "device" } },
        { G::freePlay, "deviceConnected", "device_connected", { "name", "is_korvanta" } },
        { G::freePlay, "saveRecordingTapped", "save_recording_tapped", { "location" } },
        { G::freePlay, "shareRecordingTapped", "share_recording_tapped", {} },
        { G::freePlay, "sensorPlacementChanged", "sensor_placement_changed", {} },
        { G::freePlay, "recordingEnded", "recording_ended", { "duration", "orientation", "camera" } },
        { G::freePlay, "recordingStarted", "recording_started", {} },
        { G::freePlay, "preRecordStarted", "pre_record_started", {} },
        { G::freePlay, "sensorRenamed", "sensor_renamed", {} },
        { G::freePlay, "videoPreviewClosed", "video_preview_closed", { "saves", "shares" } },
        // Onboarding
        { G::onboarding, "connectedContinueTapped", "ob_connected_continue_tapped", { "duration" } },
        { G::onboarding, "connectedCalibrateTapped", "ob_connected_calibrate_tapped", { "amount", "duration" } },
        { G::onboarding, "connectedAddMoreTapped", "ob_connected_add_more_tapped", {} },
        { G::onboarding, "connectButtonTapped", "ob_connect_button_tapped", { "type" } },
        { G::onboarding, "searchEKitChanged", "ob_search_e_kit_changed", {} },
        { G::onboarding, "onboardingFinished", "ob_finished", { "location", "triedTutorial", "duration" } },
        { G::onboarding, "fingerDrummingBackTapped", "ob_finger_drumming_back_tapped", {} },
        { G::onboarding, "fingerDrummingContinueTapped", "ob_finger_drumming_continue_tapped", {} },
        { G::onboarding, "howToFingerDrumBackTapped", "ob_how_to_finger_drum_back_tapped", {} },
        { G::onboarding, "howToFingerDrumContinueTapped", "ob_how_to_finger_drum_continue_tapped", {} },
        { G::onboarding, "calibrateContinueTapped", "ob_calibrate_continue_tapped", { "duration" } },
        { G::onboarding, "calibrateSensorsBackTapped", "ob_calibrate_sensors_back_tapped", {} },
        { G::onboarding, "avoidBackTapped", "ob_avoid_hitting_back_tapped", {} },
        { G::onboarding, "howToPlayContinueTapped", "ob_how_to_play_continue_tapped", { "duration" } },
        { G::onboarding, "avoidHittingContinueTapped", "ob_avoid_hitting_continue_tapped", { "duration" } },
        { G::onboarding, "excessiveMovementBackTapped", "ob_excessive_movement_back_tapped", {} },
        { G::onboarding, "excessiveMovementContinueTapped", "ob_excessive_movement_continue_tapped", { "duration" } },
        { G::onboarding, "introExploreTapped", "ob_intro_explore_tapped", {} },
        { G::onboarding, "introSignUpTapped", "ob_intro_sign_up_tapped", {} },
        { G::onboarding, "introSignInTapped", "ob_intro_sign_in_tapped", {} },
        { G::onboarding, "searchEKitTapped", "ob_search_e_kit_tapped", {} },
        { G::onboarding, "connectScreenPresented", "ob_connect_screen_presented", {} },
        { G::onboarding, "connectedEKitPresented", "ob_connected_e_kit_presented", { "duration" } },
        { G::onboarding, "cableScreen1Presented", "ob_cable_screen_1_presented", {} },
        { G::onboarding, "bluetoothScreen1Presented", "ob_bt_screen_1_presented", {} },
        { G::onboarding, "bluetoothScreen2Presented", "ob_bt_screen_2_presented", {} },
        { G::onboarding, "fingerDrummingPresented", "ob_finger_drumming_presented", {} },
        { G::onboarding, "howToFingerDrumPresented", "ob_how_to_finger_drum_presented", {} },
        { G::onboarding, "calibrateScreenPresented", "ob_calibrate_screen_presented", {} },
        { G::onboarding, "turnOnScreenPresented", "ob_turn_on_screen_presented", {} },
        { G::onboarding, "headphonesScreenPresented", "ob_headphones_screen_presented", {} },
        { G::onboarding, "introScreenPresented", "ob_intro_screen_presented", {} },
        { G::onboarding, "onboardingStarted", "ob_started", {} },
        { G::onboarding, "tutorialFinished", "ob_tutorial_finished", { "duration", "stops" } },
        { G::onboarding, "tooltipTabBarFinished", "tooltip_tab_bar_finished", { "duration" } },
        { G::onboarding, "tooltipTabBarNextTapped", "tooltip_tab_bar_next_tapped", { "duration", "type" } },
        { G::onboarding, "tooltipTabBarPresented", "tooltip_tab_bar_presented", {} },
        { G::onboarding, "onboardingHelpTapped", "ob_help_tapped", { "type" } },
        // Retention
        { G::retention, "surveyExperiencePresented", "survey_experience_presented", {} },
        { G::retention, "surveyPositiveExperience", "survey_positive_experience", {} },
        { G::retention, "surveyNegativeExperience", "survey_negative_experience", {} },
        { G::retention, "surveySkipReviewTapped", "survey_skip_review_tapped", {} },
        { G::retention, "surveyExperienceDismissed", "survey_experience_dismissed", {} },
        { G::retention, "surveyExperienceFinished", "survey_experience_finished", { "duration" } },
    };
}

// Hashes the characters and not the pointer. std::hash for const char* works on the address, and
// equal literals in two source files may have different addresses, so a lookup could miss its row.
struct TextHash
{
    // The string_view finds the length by the terminating zero, so the text must have one; nothing
    // is copied.
    size_t operator()(const char* text) const { return std::hash<std::string_view>()(text); }
};

// Has to agree with TextHash: texts that compare equal must hash equal. Comparing pointers, the
// default, would reject the same name stored at another address even after the hash had matched.
struct TextEqual
{
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) == 0; }
};

} // namespace

const std::vector<AnalyticsEventSpec>& AnalyticsCatalogue::events()
{
    // Built once, on the first call, while other threads that arrive meanwhile wait for it. Being
    // const, the vector never moves its rows, and the pointers in byHelper()'s index rely on that.
    static const std::vector<AnalyticsEventSpec> table = buildTable();
    return table;
}

const AnalyticsEventSpec& AnalyticsCatalogue::byHelper(const char* helper)
{
    // Building the index calls events(), so the table is complete before addresses of its rows are
    // taken. As the table is finished first, it is also destroyed after the index at exit.
    static const auto index = [] {
        std::unordered_map<const char*, const AnalyticsEventSpec*, TextHash, TextEqual> byName;
        // The loop must bind by reference: &spec has to be the address of the row in the table,
        // not of a copy that dies with each pass. If a helper name came twice, emplace would keep
        // the first row.
        for (const AnalyticsEventSpec& spec : events())
            byName.emplace(spec.helper, &spec);
        return byName;
    }();
    const auto found = index.find(helper);
    // qFatal ends the program, so the dereference below is reached only with a row found. Case
    // counts: "loggedin" would stop here, while "loggedIn" is found.
    if (found == index.end())
        qFatal("No analytics event for the helper %s", helper);
    return *found->second;
}

// Value i goes under key i. For send("drumPresetChanged", { "Rock", "Jazz" }) the keys are "to"
// and "from", so the controller gets "drum_preset_changed" with to = "Rock" and from = "Jazz".
void AnalyticsCatalogue::send(const char* helper, std::initializer_list<QVariant> values)
{
    const AnalyticsEventSpec& spec = byHelper(helper);
    // Q_ASSERT compiles to nothing when QT_NO_DEBUG is defined, so the loop below has its own
    // bound for a mismatch.
    Q_ASSERT(values.size() == spec.keys.size());
    // Leaves the parameters out altogether; the controller then gives the sink an empty list, so
    // the sink's view is the same as for a list without entries.
    if (spec.keys.empty())
    {
        AnalyticsController::instance().logEvent(QString::fromLatin1(spec.name));
        return;
    }
    AnalyticsParameters parameters;
    auto value = values.begin();
    // Ends with the shorter of the two lists, so neither is read past its end. With two keys and
    // one value the first key is sent and the second left out; surplus values are dropped.
    for (size_t i = 0; i < spec.keys.size() && value != values.end(); ++i, ++value)
        parameters.add(QString::fromLatin1(spec.keys[i]), *value);
    AnalyticsController::instance().logEvent(QString::fromLatin1(spec.name), parameters);
}
