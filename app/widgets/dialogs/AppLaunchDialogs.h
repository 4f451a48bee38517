#pragma once

#include "utils/SettingsStore.h"

#include <QCoroTask>

#include <functional>

class QWidget;

// What the program puts in front of the user once per start, after the tab bar is first laid out: the
// experience survey for an eligible user, else nothing (acknowledging an update without a dialog).
class AppLaunchDialogs
{
public:
    static inline const QString surveyShownKey = QStringLiteral("survey_shown");
    static inline const QString showAppUpdateKey = QStringLiteral("show_app_update");

    // The survey's opener; none shows the survey popup (not awaited).
    using SurveyOpener = std::function<void(QWidget* context)>;

    static AppLaunchDialogs& instance();
    // Lets the tab bar run the chain after its first frame, above the root navigator's page when there is one.
    static void installInTabBar();

    // Not awaited by the tab bar. The context is the root navigator's page, or the tab bar's own.
    QCoro::Task<> presentAppLaunchDialogs(QWidget* context);

    // A signed-in, verified user who sees English and was never offered the survey.
    bool shouldShowSurveyDialog(const QWidget* context, const SettingsStore& store) const;
    bool shouldShowAppUpdateDialog(const SettingsStore& store) const;

    void setSurveyOpener(SurveyOpener opener) { surveyOpener = std::move(opener); }
    void setSettingsStore(SettingsStore* store) { settings = store; }

private:
    AppLaunchDialogs() = default;
    void showSurveyDialog(QWidget* context, SettingsStore& store);
    void showAppUpdateDialog(SettingsStore& store);

    SurveyOpener surveyOpener;
    SettingsStore* settings = nullptr;
};
