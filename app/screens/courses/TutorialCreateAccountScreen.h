#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class Navigator;
class OnboardingBottomWidget;
class OnboardingSheetWidget;

// After the tutorial song, for a user without a verified account: save the progress by creating an account
// (the sign-up page opens inside this page) or discard it. A verified sign-up replaces the page by the
// device connection page.
class TutorialCreateAccountScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT

public:
    static constexpr int innerWidth = 751;
    static constexpr int innerHeight = 678;
    static constexpr int innerRadius = 20;
    static inline const QString innerRootName = QStringLiteral("root");

    // Whether the signed-in user is verified now; none reads the shared user model.
    explicit TutorialCreateAccountScreen(QWidget* parent = nullptr, std::function<bool()> verifiedUser = {});

    bool isActive() const { return active; }
    Navigator* innerNavigator() const { return inner; }
    QWidget* innerLayer() const { return layer; }
    OnboardingSheetWidget* sheet() const { return frame; }
    OnboardingBottomWidget* bottomBar() const { return bottom; }

    QCoro::Task<> createAccount();
    void discardProgress();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setActive(bool on);
    void innerStackChanged();
    bool verified() const;

    std::function<bool()> verifiedUser;
    bool active = false;
    OnboardingSheetWidget* frame = nullptr;
    OnboardingBottomWidget* bottom = nullptr;
    QWidget* layer = nullptr;
    Navigator* inner = nullptr;
};
