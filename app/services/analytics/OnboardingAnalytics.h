/*
 * Declares the first-run events as static functions, so a screen can report a step without holding
 * an object. The class has no fields, which means that it neither notices a step reported twice
 * nor one left out. Callers work out each duration themselves and pass whole seconds: 4.9 seconds
 * is passed as 4.
 */
#pragma once

#include "models/enums/ElectronicKitHelpSource.h"

#include <QString>

// The analytics events of the first-run flow, the tutorial song and the tab-bar tutorial. Durations are
// whole seconds, truncated.
class OnboardingAnalytics
{
public:
    static void onboardingStarted();
    // "triedTutorial" is always "Yes".
    static void onboardingFinished(const QString& location, qint64 durationSeconds);

    static void introScreenPresented();
    static void introSignInTapped();
    static void introSignUpTapped();
    static void introExploreTapped();

    static void connectScreenPresented();
    // The text goes into the event unchanged; no enumeration limits it.
    static void connectButtonTapped(const QString& type);
    static void connectedEKitPresented(qint64 durationSeconds);
    static void connectedContinueTapped(qint64 durationSeconds);
    // Takes the amount first and the duration second, the reverse of tutorialFinished. The
    // compiler converts between the two integer types, so it does not catch a swap.
    static void connectedCalibrateTapped(int amount, qint64 durationSeconds);
    static void connectedAddMoreTapped();
    static void headphonesScreenPresented();
    static void searchEKitTapped();
    static void searchEKitChanged();
    static void cableScreen1Presented();
    static void bluetoothScreen1Presented();
    static void bluetoothScreen2Presented();

    static void calibrateScreenPresented();
    static void turnOnScreenPresented();
    static void calibrateContinueTapped(qint64 durationSeconds);
    static void calibrateSensorsBackTapped();
    static void howToPlayContinueTapped(qint64 durationSeconds);
    static void avoidBackTapped();
    static void avoidHittingContinueTapped(qint64 durationSeconds);
    static void excessiveMovementBackTapped();
    static void excessiveMovementContinueTapped(qint64 durationSeconds);

    static void fingerDrummingPresented();
    static void fingerDrummingContinueTapped();
    static void fingerDrummingBackTapped();
    static void howToFingerDrumPresented();
    static void howToFingerDrumContinueTapped();
    static void howToFingerDrumBackTapped();

    // The tutorial song ended; "stops" counts how often it stopped.
    static void tutorialFinished(qint64 durationSeconds, int stops);
    static void tooltipTabBarPresented();
    // "type" is "tutorial", "courses" or "activity".
    static void tooltipTabBarNextTapped(qint64 durationSeconds, const QString& type);
    static void tooltipTabBarFinished(qint64 durationSeconds);
    // Takes the enumeration, not a text, so the wording of the help sources stays in
    // AnalyticsTexts.
    static void onboardingHelpTapped(ElectronicKitHelpSource source);
};
