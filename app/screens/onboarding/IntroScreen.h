#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

class Navigator;
class OnboardingSheetWidget;
class OnboardingTextColumn;
class QLabel;
class QPushButton;
class TambrixButton;

// The first page of a signed-out or unverified user's first run: log in, create an account or go on without
// one. The account pages open in a nested area above the sheet, which takes the pointer only while one of
// them is open. Never closed by a back request: a replay returns to the main layout, a first run quits.
class IntroScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static inline const QString introClip = QStringLiteral("asset://assets/images/onboarding/onboarding-intro-desktop.mp4");
    static constexpr int nestedWidth = 751;
    static constexpr int nestedHeight = 678;

    explicit IntroScreen(QWidget* parent = nullptr);

    OnboardingSheetWidget* sheet() const { return frame; }
    Navigator* nestedNavigator() const { return nested; }
    bool nestedActive() const { return active; }

    QCoro::Task<> logInPressed();
    QCoro::Task<> createAccountPressed();
    void continueWithoutPressed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class AccountSheetBackdrop;

    // Reads the window's size class again (the content box is lower in a compact window).
    void rebuild();
    QCoro::Task<> openAccountPage(QWidget* page);
    void setNestedActive(bool value);

    QWidget* content;
    OnboardingSheetWidget* frame;
    QLabel* title;
    TambrixButton* logIn;
    TambrixButton* createAccount;
    QPushButton* continueWithout;
    AccountSheetBackdrop* backdrop;
    Navigator* nested;
    bool active = false;
};
