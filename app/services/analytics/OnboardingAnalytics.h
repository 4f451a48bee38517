#pragma once

#include <QString>

// The analytics events of the first-run flow. Durations are whole seconds, truncated.
class OnboardingAnalytics
{
public:
    static void onboardingStarted();
    static void onboardingFinished(const QString& location, qint64 durationSeconds);

    static void introScreenPresented();
    static void introSignInTapped();
    static void introSignUpTapped();
    static void introExploreTapped();

    static void connectScreenPresented();
    static void connectButtonTapped(const QString& type);
    static void connectedEKitPresented(qint64 durationSeconds);
    static void connectedContinueTapped(qint64 durationSeconds);
    static void connectedCalibrateTapped(int amount, qint64 durationSeconds);
    static void connectedAddMoreTapped();
    static void headphonesScreenPresented();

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

    static void cableScreen1Presented();
    static void bluetoothScreen1Presented();
    static void bluetoothScreen2Presented();
    static void searchEKitTapped();
    static void searchEKitChanged();
};
