#pragma once

#include "SettingsRow.h"
#include "utils/LocalizationHelperStateful.h"

#include <QCoroTask>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class OnboardingTarget;
class PageScaffold;
class QVBoxLayout;
class SettingsButton;
class SettingsCallToActionWidget;
class SettingsSectionWidget;
class SettingsStore;
class TambrixSwitch;
class UserModel;

// The one list from which every preference and account action is reached. Its rows are derived from the
// user model at every change, so signing in or out and verifying reshape the page while it is open.
class SettingsScreen : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    struct Models
    {
        UserModel* user = nullptr;
        OnboardingTarget* onboarding = nullptr; // none: the replay flag is left alone
        SettingsStore* settings = nullptr;      // none: the process's store
    };

    static inline const QString passwordDots = QStringLiteral("\u25CF \u25CF \u25CF \u25CF \u25CF \u25CF \u25CF");
    static inline const QColor background { 0xFFEFEFEF };

    // The shared models of the running application.
    static Models sharedModels();

    explicit SettingsScreen(Models models, QWidget* parent = nullptr);

    QCoro::Task<> logOut();
    void changePrivateAccount();
    void privateProfileSettingChanged();
    QCoro::Task<> tutorialButtonPressed();

    bool loggingOut() const { return logOutBusy; }
    bool updatingPrivacy() const { return privacyBusy; }
    // Whether the switch shows a public profile.
    bool showsPublicProfile() const;
    const std::vector<SettingsRow>& rows() const { return shownRows; }
    SettingsButton* rowButton(SettingsRowKind kind) const;
    TambrixSwitch* privacySwitch() const { return publicSwitch; }
    QWidget* busyOverlay() const { return overlay; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void rebuildRows();
    void refreshTexts();
    void setLogOutBusy(bool busy);
    QString titleOf(SettingsRowKind kind) const;
    SettingsButton* makeRow(const SettingsRow& row);
    std::function<void()> actionOf(SettingsRowKind kind);
    QCoro::Task<> openPage(SettingsRowKind kind, bool modal);
    QCoro::Task<> confirmPrivateAccount();
    QCoro::Task<> sendPrivacy(bool privateProfile);
    bool storedPrivateProfile() const;

    UserModel& user;
    OnboardingTarget* onboarding = nullptr;
    SettingsStore& settings;
    bool logOutBusy = false;
    bool privacyBusy = false;
    // Counts the tutorial replays started here; shared so a replay that ends after the page went still reads it.
    std::shared_ptr<int> replaysStarted = std::make_shared<int>(0);
    // The privacy value the page shows until the stored user record is next replaced.
    std::optional<bool> shownPrivateProfile;

    PageScaffold* page = nullptr;
    SettingsCallToActionWidget* joinCard = nullptr;
    QWidget* rowsHost = nullptr;
    QVBoxLayout* rowsColumn = nullptr;
    QWidget* overlay = nullptr;
    TambrixSwitch* publicSwitch = nullptr;
    std::vector<SettingsRow> shownRows;
    std::map<SettingsRowKind, SettingsButton*> buttons;
    std::map<SettingsRowKind, SettingsSectionWidget*> sections;
};
