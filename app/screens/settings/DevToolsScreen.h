#pragma once

#include "services/api/Environment.h"

#include <qcoro/qcorotask.h>

#include <QWidget>

#include <functional>
#include <optional>

class CourseModel;
class PageScaffold;
class QLabel;
class SettingsStore;
class TambrixSegmentedControl;
class TambrixSwitch;
class UserModel;
class QAbstractButton;

// "Dev Tools", for the maker's staff: the server environment of the REST client, switches that change test
// behaviour of the onboarding and of runs, the survey and experience prompts on demand and the positioning
// algorithm of the second-generation sensors. Its texts are fixed English ones.
class DevToolsScreen : public QWidget
{
    Q_OBJECT
public:
    static inline const QString onboardingKey = QStringLiteral("tried_onboarding");
    static inline const QString connectionHelpKey = QStringLiteral("tried_connecting_in_onboarding");
    static constexpr int signInDelayMs = 300;

    struct Services
    {
        UserModel* user = nullptr;
        CourseModel* course = nullptr; // none: the perfect-hits switch changes nothing
        SettingsStore* settings = nullptr;
        // Signs the user out on the server and clears the user state; throws on failure. None: the data layer's.
        std::function<QCoro::Task<>()> signOut;
        // Points both HTTP clients at a server. None: the process's REST client.
        std::function<void(const QUrl&)> setBaseUrl;
        // The sign-in page, pushed modally; completes when it closed. None: the application's.
        std::function<QCoro::Task<>(QWidget* context)> openSignIn;
        // The prompts, as popups. None: the application's.
        std::function<QCoro::Task<>(QWidget* context)> showSurvey;
        std::function<QCoro::Task<>(QWidget* context)> showReview;
    };

    explicit DevToolsScreen(Services services, QWidget* parent = nullptr);
    // The page on the application's shared models; none while the user model is not there.
    static DevToolsScreen* build(QWidget* parent = nullptr);

    TambrixSegmentedControl* environmentControl() const { return environment; }
    TambrixSwitch* perfectHitsSwitch() const { return perfectHits; }
    TambrixSwitch* onboardingSwitch() const { return onboarding; }
    TambrixSwitch* connectionHelpSwitch() const { return connectionHelp; }
    QAbstractButton* algorithmEntry(int position) const { return algorithms[size_t(position)]; }
    // The radio value of an entry: 1 for "3D Positioning", 3 for "Angular Positioning".
    static int algorithmValue(int position) { return position * 2 + 1; }

    // What the segmented control runs for a chosen position.
    QCoro::Task<> switchEnvironment(Environment chosen);

private:
    void refresh();
    void readStoredSwitches();

    Services services;
    TambrixSegmentedControl* environment = nullptr;
    TambrixSwitch* perfectHits = nullptr;
    QLabel* perfectHitsSubtitle = nullptr;
    TambrixSwitch* onboarding = nullptr;
    TambrixSwitch* connectionHelp = nullptr;
    std::array<QAbstractButton*, 2> algorithms {};
    // Read from the store after the page is made; shown as on until then.
    std::optional<bool> onboardingShown;
    std::optional<bool> connectionHelpShown;
    bool switching = false;
};
