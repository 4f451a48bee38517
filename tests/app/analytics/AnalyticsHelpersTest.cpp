/*
 * Checks which events the analytics helpers hand on, with their names, their parameters and the
 * order of those. A table pairs a call to each helper with the expected event; one test runs it
 * row by row against a recorder, another runs it again for a staff account and expects silence.
 * The remaining tests cover the catalogue's spelling and counts, computed values, and the
 * conversion of truth values. Providers and the root navigator's pointer are global state, so the
 * fixture resets them after each test. A recorder must be cleared before events are counted
 * afresh.
 */
#include "RecordingAnalytics.h"

#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "services/analytics/AccountAnalytics.h"
#include "services/analytics/AnalyticsCatalogue.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/analytics/CoursesAnalytics.h"
#include "services/analytics/FreePlayAnalytics.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "services/analytics/RetentionAnalytics.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using P = AnalyticsParameters;

// One row of the table: a helper call and the event it has to produce.
struct Case
{
    // The call is stored and not made while the table is built, so the test can clear the recorder
    // first and run the same row under another user.
    std::function<void()> call;
    const char* name;
    // Written in the order in which the helper has to send them, because the key lists are
    // compared as well as the values.
    P parameters;
};

// A constant at namespace scope, which the table's lambdas can use without capturing it. Its three
// values come back as "course", "chapter" and "song_name"; a helper that takes a ChapterLevel puts
// "difficulty" before the song's name.
const CoursesAnalytics::Chapter groove { "Getting Started", 3, "First Groove" };

// Every helper once, with what the sink must receive.
std::vector<Case> everyHelper()
{
    // Several rows fix a value that differs from the argument. A missing language is reported as
    // "en" and a missing preset as "Standard". A recording of 59900 ms lasts 59, as the part of a
    // second is cut off and not rounded up to 60. A velocity of 126 becomes 1.0, and flags such as
    // apply_to_all become "Yes" or "No". Some locations and types carry their enum's name in
    // front, as in "PolicyLocation.info", while others are bare, as in "stick" or
    // "confirmation_dialog". A new helper needs a row here and higher counts in the tests below.
    return {
        // Account
        { [] { AccountAnalytics::sendUpdateFinished(); }, "update_finished", {} },
        { [] { AccountAnalytics::sendUpdateErrors(UpdateErrorType::serverOffline, std::nullopt); }, "update_errors", { { "error_type", "serverOffline" } } },
        { [] { AccountAnalytics::drumPresetChanged("Rock", "Standard"); }, "drum_preset_changed", { { "to", "Rock" }, { "from", "Standard" } } },
        { [] { AccountAnalytics::accountCreated(); }, "account_created", {} },
        { [] { AccountAnalytics::logOutTapped(); }, "log_out_tapped", {} },
        { [] { AccountAnalytics::loggedIn(); }, "logged_in", {} },
        { [] { AccountAnalytics::forgotPasswordTapped(); }, "forgot_password_tapped", {} },
        { [] { AccountAnalytics::privacyPolicyTapped(PolicyLocation::info); }, "privacy_policy_tapped", { { "location", "PolicyLocation.info" } } },
        { [] { AccountAnalytics::termsOfUseTapped(PolicyLocation::signUp); }, "terms_of_use_tapped", { { "location", "PolicyLocation.signUp" } } },
        { [] { AccountAnalytics::deleteAccountTapped(); }, "delete_account_tapped", {} },
        { [] { AccountAnalytics::changePasswordTapped(); }, "change_password_tapped", {} },
        { [] { AccountAnalytics::changeEmailTapped(); }, "change_email_tapped", {} },
        { [] { AccountAnalytics::usernameChanged(); }, "username_changed", {} },
        { [] { AccountAnalytics::nameChanged(); }, "name_changed", {} },
        { [] { AccountAnalytics::profilePictureChanged(); }, "profile_picture_changed", { { "source", "ImageSource.gallery" } } },
        { [] { AccountAnalytics::deletedProfilePicture(); }, "deleted_profile_picture", {} },
        { [] { AccountAnalytics::updateLanguageTapped(std::nullopt, "de"); }, "update_language_tapped", { { "from", "en" }, { "to", "de" } } },
        { [] { AccountAnalytics::sendGestureControlsTapped(); }, "gesture_controls_tapped", {} },
        { [] { AccountAnalytics::sendKneeSensorSetupTapped(); }, "knee_sensor_setup_tapped", {} },
        { [] { AccountAnalytics::sendStickSensorSetupTapped(); }, "stick_sensor_setup_tapped", {} },
        { [] { AccountAnalytics::sendBatteryLevelTapped(); }, "battery_level_tapped", {} },
        { [] { AccountAnalytics::handednessChanged(true, true); }, "handedness_changed", { { "to", "left" }, { "apply_to_all", "Yes" } } },
        { [] { AccountAnalytics::twistGestureChanged("use_snare_gesture", false); }, "twist_gesture_changed", { { "gesture", "use_snare_gesture" }, { "apply_to_all", "No" } } },
        { [] { AccountAnalytics::resendCodeRequested(); }, "resend_code_requested", {} },
        { [] { AccountAnalytics::emailVerified(VerifyAccountType::changeEmail); }, "email_verified", { { "type", "VerifyAccountType.changeEmail" } } },
        { [] { AccountAnalytics::createAccountTapped(SignUpLocation::account); }, "create_account_tapped", { { "location", "SignUpLocation.account" } } },
        { [] { AccountAnalytics::logInTapped(SignUpLocation::onboarding); }, "log_in_tapped", { { "location", "SignUpLocation.onboarding" } } },
        { [] { AccountAnalytics::skipLogInTapped(); }, "skip_log_in_tapped", { { "location", "SignUpLocation.onboarding" } } },
        // Courses
        { [] { CoursesAnalytics::bpmChanged(); }, "bpm_changed", {} },
        { [] { CoursesAnalytics::drumPlaybackVolumeChanged(); }, "drum_playback_volume_changed", {} },
        { [] { CoursesAnalytics::drumVolumeChanged(); }, "drum_volume_changed", {} },
        { [] { CoursesAnalytics::metronomeVolumeChanged(); }, "metronome_volume_changed", {} },
        { [] { CoursesAnalytics::instrumentalVolumeChanged(); }, "instrumental_volume_changed", {} },
        { [] { CoursesAnalytics::vocalVolumeChanged(); }, "vocal_volume_changed", {} },
        { [] { CoursesAnalytics::practiceSong(groove, ChapterLevel::basic); }, "practice_song",
            { { "course", "Getting Started" }, { "chapter", 3 }, { "difficulty", "Basic" }, { "song_name", "First Groove" } } },
        { [] { CoursesAnalytics::performSong(groove, ChapterLevel::challenging); }, "perform_song",
            { { "course", "Getting Started" }, { "chapter", 3 }, { "difficulty", "Challenging" }, { "song_name", "First Groove" } } },
        { [] { CoursesAnalytics::sectionLoopChanged(); }, "section_loop_changed", {} },
        { [] { CoursesAnalytics::chapterTapped("Getting Started", 3); }, "chapter_tapped", { { "course", "Getting Started" }, { "chapter", 3 } } },
        { [] { CoursesAnalytics::activitySwitchedInterval(); }, "activity_switched_interval", {} },
        { [] { CoursesAnalytics::activitySwitchedType("week", "month"); }, "activity_switched_type", { { "from", "week" }, { "to", "month" } } },
        { [] { CoursesAnalytics::songStatisticsTapped(groove, ChapterLevel::moderate); }, "song_statistics_tapped",
            { { "course", "Getting Started" }, { "chapter", 3 }, { "difficulty", "Moderate" }, { "song_name", "First Groove" } } },
        { [] { CoursesAnalytics::songInfoTapped(groove); }, "song_info_tapped", { { "course", "Getting Started" }, { "chapter", 3 }, { "song_name", "First Groove" } } },
        { [] { CoursesAnalytics::courseTapped("Metal"); }, "course_tapped", { { "course", "Metal" } } },
        { [] { CoursesAnalytics::noteHighwayCancelled(); }, "note_highway_cancelled", {} },
        { [] { CoursesAnalytics::activityTapped(false); }, "activity_tapped", { { "signed_in", "No" } } },
        { [] { CoursesAnalytics::coursesTapped(true); }, "courses_tapped", { { "signed_in", "Yes" } } },
        { [] { CoursesAnalytics::performanceFinished(0.75, groove, ChapterLevel::basic); }, "performance_finished",
            { { "score", 0.75 }, { "course", "Getting Started" }, { "chapter", 3 }, { "difficulty", "Basic" }, { "song_name", "First Groove" } } },
        { [] { CoursesAnalytics::resetScore(); }, "reset_score", {} },
        // Free play
        { [] { FreePlayAnalytics::logWindowsKeyboardId(1033); }, "windows_keyboard_updated", { { "keyboard", 1033 } } },
        { [] { FreePlayAnalytics::logMacKeyboardId(252); }, "mac_keyboard_updated", { { "keyboard", 252 } } },
        { [] { FreePlayAnalytics::logDrumHit("snare", std::nullopt, DrumHitLocation::stick, 126); }, "drum_hit",
            { { "name", "snare" }, { "preset", "Standard" }, { "location", "stick" }, { "velocity", 1.0 } } },
        { [] { FreePlayAnalytics::supportEmailTapped(); }, "support_email_tapped", {} },
        { [] { FreePlayAnalytics::feedbackTapped(); }, "feedback_tapped", {} },
        { [] { FreePlayAnalytics().sendTrackingSession("PracticeLoop", "Korvanta 2 "); }, "finished_tracking_session",
            { { "mode", "PracticeLoop" }, { "device", "Korvanta 2 " } } },
        { [] { FreePlayAnalytics::deviceConnected("Module X", false); }, "device_connected", { { "name", "Module X" }, { "is_korvanta", "No" } } },
        { [] { FreePlayAnalytics::saveRecordingTapped(SaveRecordingLocation::confirmationDialog); }, "save_recording_tapped",
            { { "location", "confirmation_dialog" } } },
        { [] { FreePlayAnalytics::shareRecordingTapped(); }, "share_recording_tapped", {} },
        { [] { FreePlayAnalytics::sensorPlacementChanged(); }, "sensor_placement_changed", {} },
        { [] { FreePlayAnalytics::recordingEnded(CameraDirection::external, std::chrono::milliseconds(59900)); }, "recording_ended",
            { { "duration", 59 }, { "orientation", "portrait" }, { "camera", "external" } } },
        { [] { FreePlayAnalytics::recordingStarted(); }, "recording_started", {} },
        { [] { FreePlayAnalytics::preRecordStarted(); }, "pre_record_started", {} },
        { [] { FreePlayAnalytics::sensorRenamed(); }, "sensor_renamed", {} },
        { [] { FreePlayAnalytics::videoPreviewClosed(2, 1); }, "video_preview_closed", { { "saves", 2 }, { "shares", 1 } } },
        // Onboarding
        { [] { OnboardingAnalytics::connectedContinueTapped(12); }, "ob_connected_continue_tapped", { { "duration", 12 } } },
        { [] { OnboardingAnalytics::connectedCalibrateTapped(2, 30); }, "ob_connected_calibrate_tapped", { { "amount", 2 }, { "duration", 30 } } },
        { [] { OnboardingAnalytics::connectedAddMoreTapped(); }, "ob_connected_add_more_tapped", {} },
        { [] { OnboardingAnalytics::connectButtonTapped("Touch Screen"); }, "ob_connect_button_tapped", { { "type", "Touch Screen" } } },
        { [] { OnboardingAnalytics::searchEKitChanged(); }, "ob_search_e_kit_changed", {} },
        { [] { OnboardingAnalytics::onboardingFinished("explore", 75); }, "ob_finished",
            { { "location", "explore" }, { "triedTutorial", "Yes" }, { "duration", 75 } } },
        { [] { OnboardingAnalytics::fingerDrummingBackTapped(); }, "ob_finger_drumming_back_tapped", {} },
        { [] { OnboardingAnalytics::fingerDrummingContinueTapped(); }, "ob_finger_drumming_continue_tapped", {} },
        { [] { OnboardingAnalytics::howToFingerDrumBackTapped(); }, "ob_how_to_finger_drum_back_tapped", {} },
        { [] { OnboardingAnalytics::howToFingerDrumContinueTapped(); }, "ob_how_to_finger_drum_continue_tapped", {} },
        { [] { OnboardingAnalytics::calibrateContinueTapped(4); }, "ob_calibrate_continue_tapped", { { "duration", 4 } } },
        { [] { OnboardingAnalytics::calibrateSensorsBackTapped(); }, "ob_calibrate_sensors_back_tapped", {} },
        { [] { OnboardingAnalytics::avoidBackTapped(); }, "ob_avoid_hitting_back_tapped", {} },
        { [] { OnboardingAnalytics::howToPlayContinueTapped(5); }, "ob_how_to_play_continue_tapped", { { "duration", 5 } } },
        { [] { OnboardingAnalytics::avoidHittingContinueTapped(6); }, "ob_avoid_hitting_continue_tapped", { { "duration", 6 } } },
        { [] { OnboardingAnalytics::excessiveMovementBackTapped(); }, "ob_excessive_movement_back_tapped", {} },
        { [] { OnboardingAnalytics::excessiveMovementContinueTapped(7); }, "ob_excessive_movement_continue_tapped", { { "duration", 7 } } },
        { [] { OnboardingAnalytics::introExploreTapped(); }, "ob_intro_explore_tapped", {} },
        { [] { OnboardingAnalytics::introSignUpTapped(); }, "ob_intro_sign_up_tapped", {} },
        { [] { OnboardingAnalytics::introSignInTapped(); }, "ob_intro_sign_in_tapped", {} },
        { [] { OnboardingAnalytics::searchEKitTapped(); }, "ob_search_e_kit_tapped", {} },
        { [] { OnboardingAnalytics::connectScreenPresented(); }, "ob_connect_screen_presented", {} },
        { [] { OnboardingAnalytics::connectedEKitPresented(8); }, "ob_connected_e_kit_presented", { { "duration", 8 } } },
        { [] { OnboardingAnalytics::cableScreen1Presented(); }, "ob_cable_screen_1_presented", {} },
        { [] { OnboardingAnalytics::bluetoothScreen1Presented(); }, "ob_bt_screen_1_presented", {} },
        { [] { OnboardingAnalytics::bluetoothScreen2Presented(); }, "ob_bt_screen_2_presented", {} },
        { [] { OnboardingAnalytics::fingerDrummingPresented(); }, "ob_finger_drumming_presented", {} },
        { [] { OnboardingAnalytics::howToFingerDrumPresented(); }, "ob_how_to_finger_drum_presented", {} },
        { [] { OnboardingAnalytics::calibrateScreenPresented(); }, "ob_calibrate_screen_presented", {} },
        { [] { OnboardingAnalytics::turnOnScreenPresented(); }, "ob_turn_on_screen_presented", {} },
        { [] { OnboardingAnalytics::headphonesScreenPresented(); }, "ob_headphones_screen_presented", {} },
        { [] { OnboardingAnalytics::introScreenPresented(); }, "ob_intro_screen_presented", {} },
        { [] { OnboardingAnalytics::onboardingStarted(); }, "ob_started", {} },
        { [] { OnboardingAnalytics::tutorialFinished(90, 3); }, "ob_tutorial_finished", { { "duration", 90 }, { "stops", 3 } } },
        { [] { OnboardingAnalytics::tooltipTabBarFinished(20); }, "tooltip_tab_bar_finished", { { "duration", 20 } } },
        { [] { OnboardingAnalytics::tooltipTabBarNextTapped(9, "courses"); }, "tooltip_tab_bar_next_tapped", { { "duration", 9 }, { "type", "courses" } } },
        { [] { OnboardingAnalytics::tooltipTabBarPresented(); }, "tooltip_tab_bar_presented", {} },
        { [] { OnboardingAnalytics::onboardingHelpTapped(ElectronicKitHelpSource::bluetooth2); }, "ob_help_tapped", { { "type", "bluetooth2" } } },
        // Retention
        { [] { RetentionAnalytics::surveyExperiencePresented(); }, "survey_experience_presented", {} },
        { [] { RetentionAnalytics::surveyPositiveExperience(); }, "survey_positive_experience", {} },
        { [] { RetentionAnalytics::surveyNegativeExperience(); }, "survey_negative_experience", {} },
        { [] { RetentionAnalytics::surveySkipReviewTapped(); }, "survey_skip_review_tapped", {} },
        { [] { RetentionAnalytics::surveyExperienceDismissed(); }, "survey_experience_dismissed", {} },
        { [] { RetentionAnalytics::surveyExperienceFinished(41); }, "survey_experience_finished", { { "duration", 41 } } },
    };
}

// Gives each test a fresh recorder and navigator. No user is signed in at the start; a test that
// needs one calls signIn, which it may do again to change the user.
class AnalyticsHelpersTest : public ::testing::Test
{
protected:
    // Runs before the fixture's members are destroyed. Without it the application key would keep
    // the address of a navigator that is gone, and the next test would begin with this one's user.
    void TearDown() override
    {
        Providers::install(nullptr);
        NavigatorKeys::applicationKey() = nullptr;
    }

    // A signed-in user with that e-mail, visible from the root navigator.
    void signIn(const QString& email)
    {
        // The e-mail is the one value that differs between the users of these tests, so a
        // difference in what gets sent can only come from it.
        User user;
        user.id = 7;
        user.email = email;
        user.verified = 1;
        UserModel::Services services;
        services.internalMailDomain = QStringLiteral("staff.example");
        auto providers = std::make_unique<Providers>();
        providers->provide(std::make_unique<UserModel>(user, services));
        // Ownership moves to Providers. A second signIn in the same test puts the new set in the
        // place of the earlier one.
        Providers::install(std::move(providers));
        // The user is found through the root navigator, so installing the providers alone isn't
        // enough for the staff rule to see the account.
        NavigatorKeys::applicationKey() = &root;
    }

    // Keeps the received events in the order of sending. They add up over a test until clear is
    // called.
    RecordingAnalytics recorder;
    // Only its address is used. As a member it lives through the test's body and TearDown, so the
    // global pointer to it stays valid until it is reset.
    Navigator root;
};

// Goes through the whole table without a user, a state in which events are sent.
TEST_F(AnalyticsHelpersTest, EveryHelperSendsItsEventWithItsParametersInOrder)
{
    const std::vector<Case> cases = everyHelper();
    // The table and the catalogue must have the same size, so an event added to one but not to the
    // other stops the test here, before a row runs.
    ASSERT_EQ(cases.size(), 107u);
    ASSERT_EQ(AnalyticsCatalogue::events().size(), 107u);
    // Collects the names as they were received, for the check on duplicates after the loop.
    QSet<QString> names;
    for (const Case& c : cases)
    {
        // Drops the previous row's event, so that index 0 below belongs to this row.
        recorder.clear();
        c.call();
        // Ends the test on failure, since reading events[0] from an empty list would be invalid.
        // It also catches a helper that sends twice.
        ASSERT_EQ(recorder.events.size(), 1u) << c.name;
        EXPECT_EQ(recorder.events[0].name, QString::fromLatin1(c.name));
        // The keys are compared as a list, so a changed order fails here even if the values are
        // right. The next line brings in the values.
        EXPECT_EQ(recorder.events[0].parameters.names(), c.parameters.names()) << c.name;
        EXPECT_EQ(recorder.events[0].parameters, c.parameters) << c.name;
        names.insert(recorder.events[0].name);
    }
    // Two rows for the same event would leave the set smaller than 107. With the size check above,
    // this keeps a repeated row from hiding a helper that has none.
    EXPECT_EQ(names.size(), 107);
}

// Reads the catalogue only and calls no helper, so it judges the published names and keys
// themselves.
TEST_F(AnalyticsHelpersTest, TheCatalogueCountsAndSpellsItsEventsAsPublished)
{
    std::map<AnalyticsGroup, int> perGroup;
    // Lower-case letters and digits in groups joined by single underscores.
    // "ob_bt_screen_1_presented" matches; a capital, a double underscore or one at either end
    // doesn't.
    const QRegularExpression snake(QStringLiteral("^[a-z0-9]+(_[a-z0-9]+)*$"));
    for (const AnalyticsEventSpec& spec : AnalyticsCatalogue::events())
    {
        // A group seen for the first time starts at zero, because the map's index operator creates
        // the entry.
        ++perGroup[spec.group];
        EXPECT_TRUE(snake.match(QString::fromLatin1(spec.name)).hasMatch()) << spec.name;
        for (const char* key : spec.keys)
        {
            // The one key allowed to break the pattern, sent with "ob_finished". Wrapping both
            // sides compares the characters; two bare char pointers would be compared by address.
            const bool camelCaseAllowed = QLatin1String(key) == QLatin1String("triedTutorial");
            EXPECT_TRUE(camelCaseAllowed || snake.match(QString::fromLatin1(key)).hasMatch()) << spec.name << " " << key;
        }
    }
    // The five group counts add up to the total used above: 28 + 20 + 15 + 38 + 6 = 107. A new
    // event changes its group's count here and that total. A group absent from the catalogue reads
    // as 0 and fails its check.
    EXPECT_EQ(perGroup[AnalyticsGroup::account], 28);
    EXPECT_EQ(perGroup[AnalyticsGroup::courses], 20);
    EXPECT_EQ(perGroup[AnalyticsGroup::freePlay], 15);
    EXPECT_EQ(perGroup[AnalyticsGroup::onboarding], 38);
    EXPECT_EQ(perGroup[AnalyticsGroup::retention], 6);
}

// Takes the branches that the table leaves out, such as a given kit, a missing velocity or a
// missing error type.
TEST_F(AnalyticsHelpersTest, ComputedValues)
{
    // Velocity over 126; none is 0; a kit name is kept.
    FreePlayAnalytics::logDrumHit("kick", QStringLiteral("Rock"), DrumHitLocation::foot, std::nullopt);
    // Half of the full velocity: 63 / 126 = 0.5. The first hit has no velocity and still sends the
    // key, with 0.0.
    FreePlayAnalytics::logDrumHit("hat", std::nullopt, DrumHitLocation::manual, 63);
    // Both hits are recorded before the checks, so index 0 is the kick and index 1 the hat.
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0].parameters.value("preset").toString(), "Rock");
    EXPECT_EQ(recorder.events[0].parameters.value("location").toString(), "foot");
    EXPECT_EQ(recorder.events[0].parameters.value("velocity").toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(recorder.events[1].parameters.value("velocity").toDouble(), 0.5);
    recorder.clear();

    // Update failures: a network failure without code, another one with its code, and nothing at all.
    AccountAnalytics::sendUpdateErrors(UpdateErrorType::requestSupport, 1);
    // With neither a type nor a code the event still goes out, but with no parameters: a missing
    // value leaves its key out and isn't sent as an empty text.
    AccountAnalytics::sendUpdateErrors(std::nullopt, std::nullopt);
    ASSERT_EQ(recorder.events.size(), 2u);
    // The parentheses around the braced list are needed, since the preprocessor would otherwise
    // split the macro's arguments at the commas inside it.
    EXPECT_EQ(recorder.events[0].parameters, P({ { "error_type", "requestSupport" }, { "error_code", 1 } }));
    EXPECT_TRUE(recorder.events[1].parameters.isEmpty());
    recorder.clear();

    // The opposite of the table's row: false gives "right" and "No", where true gave "left" and
    // "Yes".
    AccountAnalytics::handednessChanged(false, false);
    // A language that is given replaces the "en" reported for a missing one.
    AccountAnalytics::updateLanguageTapped(QStringLiteral("ja"), "pt");
    EXPECT_EQ(recorder.events[0].parameters, P({ { "to", "right" }, { "apply_to_all", "No" } }));
    EXPECT_EQ(recorder.events[1].parameters, P({ { "from", "ja" }, { "to", "pt" } }));
}

// Calls the controller directly with made-up events, so the conversion is tested apart from the
// helpers. These names aren't in the table, and they are sent all the same.
TEST_F(AnalyticsHelpersTest, TruthValuesBecomeYesOrNoAndTextsStayAsTheyAre)
{
    // Holds two real truth values, a text that looks like one, and a number. The key "b" stands
    // before "a", so parameters sorted by name would fail the check of the key order below.
    AnalyticsController::instance().logEvent("custom", P({ { "b", true }, { "a", false }, { "text", "true" }, { "n", 2 } }));
    // The parameters may be left out; the event then arrives with an empty set.
    AnalyticsController::instance().logEvent("bare");
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0].parameters.names(), QStringList({ "b", "a", "text", "n" }));
    // A truth value left unconverted would read "true" here, as that is how QVariant turns a bool
    // into text.
    EXPECT_EQ(recorder.events[0].parameters.value("b").toString(), "Yes");
    EXPECT_EQ(recorder.events[0].parameters.value("a").toString(), "No");
    // The type has to be checked as well as the text, because a bool holding true would also give
    // "true" in the next check.
    EXPECT_EQ(recorder.events[0].parameters.value("text").typeId(), QMetaType::QString);
    EXPECT_EQ(recorder.events[0].parameters.value("text").toString(), "true");
    EXPECT_EQ(recorder.events[0].parameters.value("n").toInt(), 2);
    EXPECT_TRUE(recorder.events[1].parameters.isEmpty());
}

// Walks through four states in turn: no navigator, a navigator without a user, an outside user,
// and a staff user. Only the last one holds events back.
TEST_F(AnalyticsHelpersTest, AStaffAccountSendsNothingOthersAndStartUpSendEverything)
{
    // Before the root navigator exists and without any user, events go out.
    AccountAnalytics::accountCreated();
    // The navigator is now there but no providers are installed, so the search for a user has to
    // come back empty without stopping the event.
    NavigatorKeys::applicationKey() = &root;
    AccountAnalytics::accountCreated();
    // One event from each of the two start-up states. As no clear lies between them, losing either
    // one fails the check.
    EXPECT_EQ(recorder.events.size(), 2u);

    signIn(QStringLiteral("drummer@mail.example"));
    // Removes the two start-up events, so the count of one below stands for resetScore alone.
    recorder.clear();
    CoursesAnalytics::resetScore();
    EXPECT_EQ(recorder.events.size(), 1u);

    // Replaces the outside user within the same test, which shows that the account is judged when
    // an event is sent and not once at the start.
    signIn(QStringLiteral("tester@staff.example"));
    recorder.clear();
    // Uses the whole table, so a helper that went round the staff rule would leave an event
    // behind.
    for (const Case& c : everyHelper())
        c.call();
    // Parts that send through the shared sink follow the same rule.
    AnalyticsSink::shared().logEvent("reset_score", {});
    // Covers the 107 helper calls and the one through the shared sink together; a single event
    // from either is enough to fail.
    EXPECT_TRUE(recorder.events.empty());
}

// Runs without a user, so the staff rule doesn't hold the event back.
TEST_F(AnalyticsHelpersTest, ThePartsSharedSinkSendsThroughTheController)
{
    // The sink is given a plain true. That it arrives as "Yes" shows the event took the path
    // through the controller, where truth values are converted; the number 3 passes unchanged.
    AnalyticsSink::shared().logEvent("signed_up", { { "verified", true }, { "count", 3 } });
    // Exactly one event: the sink must neither drop it nor deliver it a second time beside the
    // controller.
    ASSERT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(recorder.events[0].parameters, P({ { "verified", "Yes" }, { "count", 3 } }));
}

} // namespace
