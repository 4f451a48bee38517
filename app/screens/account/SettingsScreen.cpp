/*
 * Shows the settings rows for the current user and runs what each row does. SettingsRows::forUser
 * decides the rows, rebuildRows turns them into widgets, and refreshTexts fills in their texts
 * afterwards, so a language change needs no rebuild. A change of the user model comes in through
 * refresh, which rebuilds only if the list of rows differs. Row presses start coroutines that go
 * through SettingsHooks and may outlast the page, so they check for it, or work on copies, once
 * they resume.
 */
#include "SettingsScreen.h"

#include "AccountRequests.h"
#include "SettingsHooks.h"
#include "SettingsRows.h"
#include "models/classes/PackageInfo.h"
#include "models/provider/OnboardingModel.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "utils/LocalizationRefresh.h"
#include "utils/PolicyUrlLauncher.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageLife.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/TambrixToast.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/elements/TambrixSwitch.h"
#include "widgets/settings/SettingsButton.h"
#include "widgets/settings/SettingsCallToActionWidget.h"
#include "widgets/settings/SettingsSectionWidget.h"
#include "widgets/settings/SettingsTrailingText.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// This title is fixed text, unlike the other rows' titles, which come from the localizations.
const QString devToolsTitle = QStringLiteral("Dev Tools");

// Runs a page's asynchronous action without waiting for it; the task keeps itself alive.
void start(QCoro::Task<> task) { Q_UNUSED(task); }

} // namespace

SettingsScreen::Models SettingsScreen::sharedModels()
{
    // The settings store is left null, which makes the constructor fall back on the shared
    // instance.
    return { SharedModels::find<UserModel>(), SharedModels::find<OnboardingTarget>(), nullptr };
}

// models.user is dereferenced here and must not be null, while onboarding and settings may be. The
// models are held by reference or pointer, not owned, so they have to outlive the page.
SettingsScreen::SettingsScreen(Models models, QWidget* parent)
    : QWidget(parent), user(*models.user), onboarding(models.onboarding),
      settings(models.settings != nullptr ? *models.settings : SettingsStore::instance())
{
    setObjectName(QStringLiteral("settingsScreen"));
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("settingsBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 0, 16, 16);
    column->setSpacing(0);
    joinCard = new SettingsCallToActionWidget(user, body);
    column->addWidget(joinCard);
    rowsHost = new QWidget(body);
    rowsColumn = new QVBoxLayout(rowsHost);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    rowsColumn->setSpacing(0);
    column->addWidget(rowsHost);
    column->addStretch(1);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("settingsScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(body);
    scroll->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, because QScrollArea turns the widget's background filling on when it
    // takes it.
    body->setAutoFillBackground(false);

    PageScaffold::Options options;
    options.title = QString();
    options.leadingStyle = TopBarStyle::close;
    options.onLeadingPressed = [this] {
        if (Navigator* navigator = Navigator::of(this))
            navigator->maybePop();
    };
    options.backgroundColor = background;
    options.child = scroll;
    page = new PageScaffold(options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    // The overlay belongs to no layout: resizeEvent gives it its size and setLogOutBusy shows and
    // raises it. While visible it covers the page, so clicks land on it and not on the rows.
    overlay = new QWidget(this);
    overlay->setObjectName(QStringLiteral("settingsBusyOverlay"));
    overlay->setAttribute(Qt::WA_StyledBackground);
    overlay->setStyleSheet(QStringLiteral("#settingsBusyOverlay { background: rgba(0, 0, 0, 128); }"));
    auto* overlayLayout = new QVBoxLayout(overlay);
    overlayLayout->addWidget(new TambrixProgressIndicator(26, TambrixProgressIndicator::Brightness::dark, std::nullopt, overlay), 0, Qt::AlignCenter);
    overlay->hide();

    // The shown value has to be dropped before refresh runs, since refresh sets the switch from
    // it.
    connect(&user, &UserModel::changed, this, [this] {
        // A replaced record ends what the page showed of its own.
        shownPrivateProfile.reset();
        refresh();
    });
    rebuildRows();
    // Texts may be unavailable during construction, in which case the refresh inside rebuildRows
    // returns early and this callback fills them in later.
    LocalizationRefresh::install(this, [this] { refreshTexts(); });
}

void SettingsScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    overlay->setGeometry(rect());
}

// Compares kind, place and link of the rows, not their contents. If one verified user replaces
// another, the list is equal, so the widgets stay and only the switch and the texts, the e-mail
// address among them, are updated.
void SettingsScreen::refresh()
{
    if (SettingsRows::forUser(user.user(), user.isTambrixAccount()) != shownRows)
        rebuildRows();
    else if (publicSwitch != nullptr)
        publicSwitch->setValue(showsPublicProfile());
    refreshTexts();
}

// Throws away every row widget and builds the list anew from the current user.
void SettingsScreen::rebuildRows()
{
    while (QLayoutItem* item = rowsColumn->takeAt(0))
    {
        // For a spacer item widget() is null, and deleting null is harmless. The layout does not
        // own its widgets, so they are deleted separately from the item.
        delete item->widget();
        delete item;
    }
    // These maps and publicSwitch point at the widgets just deleted and must be emptied before
    // anything looks a row up again.
    buttons.clear();
    sections.clear();
    publicSwitch = nullptr;
    shownRows = SettingsRows::forUser(user.user(), user.isTambrixAccount());
    for (const SettingsRow& row : shownRows)
    {
        if (row.isSection())
        {
            // Created with an empty title; refreshTexts at the end fills it in.
            auto* section = new SettingsSectionWidget(QString(), rowsHost);
            sections[row.kind] = section;
            rowsColumn->addWidget(section);
            continue;
        }
        SettingsButton* button = makeRow(row);
        buttons[row.kind] = button;
        rowsColumn->addWidget(button);
    }
    rowsColumn->addSpacing(16);
    refreshTexts();
}

// Must be called with a row that has a type, since the optional is dereferenced; rebuildRows
// handles sections before it gets here.
SettingsButton* SettingsScreen::makeRow(const SettingsRow& row)
{
    SettingsButton::Options options;
    options.type = *row.type;
    options.link = row.link;
    options.onPressed = actionOf(row.kind);
    switch (row.kind)
    {
    case SettingsRowKind::version:
        // Only an empty value is set here; refreshTexts puts the build number in.
        options.value = QString();
        break;
    case SettingsRowKind::email:
    {
        // refreshTexts casts this row's trailing widget back to SettingsTrailingText without a
        // check, so the type here and the cast there must change together.
        auto* address = new SettingsTrailingText(user.user() ? user.user()->email.value_or(QString()) : QString());
        address->setElideMode(Qt::ElideMiddle);
        options.trailing = address;
        break;
    }
    case SettingsRowKind::password:
        options.trailing = new SettingsTrailingText(passwordDots);
        break;
    case SettingsRowKind::publicAccount:
        // The switch's own new value is ignored: changePrivateAccount works out the direction from
        // showsPublicProfile, which lets a press on the row share the same path.
        publicSwitch = new TambrixSwitch(showsPublicProfile(), [this](bool) { changePrivateAccount(); });
        options.trailing = publicSwitch;
        options.disclosure = false;
        break;
    default:
        break;
    }
    auto* button = new SettingsButton(options, rowsHost);
    // The name holds the numeric value of the kind: version, the eighth enumerator, becomes
    // "settingsRow7". Reordering the enum changes these names.
    button->setObjectName(QStringLiteral("settingsRow%1").arg(static_cast<int>(row.kind)));
    if (options.trailing != nullptr && row.kind != SettingsRowKind::publicAccount)
        options.trailing->setObjectName(QStringLiteral("settingsTrailingText"));
    return button;
}

// Safe to call repeatedly; it sets texts on existing widgets and never adds or removes rows.
void SettingsScreen::refreshTexts()
{
    if (!LocalizationRefresh::available(this))
        return;
    page->setTitle(localizations().settingsTitle());
    for (const auto& [kind, section] : sections)
        section->setTitle(titleOf(kind));
    for (const auto& [kind, button] : buttons)
        button->setTitle(titleOf(kind));
    // The version and e-mail rows are looked up because either can be missing; the e-mail row
    // exists only for a verified user.
    if (SettingsButton* version = rowButton(SettingsRowKind::version))
        version->setValue(QStringLiteral("(") + PackageInfo::current().buildNumber + QStringLiteral(")"));
    if (SettingsButton* email = rowButton(SettingsRowKind::email))
        static_cast<SettingsTrailingText*>(email->trailing())->setText(user.user() ? user.user()->email.value_or(QString()) : QString());
}

QString SettingsScreen::titleOf(SettingsRowKind kind) const
{
    const AppLocalizations& texts = localizations();
    switch (kind)
    {
    case SettingsRowKind::generalSection: return texts.generalSettingsTitle();
    case SettingsRowKind::devTools: return devToolsTitle;
    case SettingsRowKind::tutorial: return texts.tutorialTitle();
    case SettingsRowKind::appearance: return texts.appearanceTitle();
    case SettingsRowKind::volumeSettings: return texts.volumeSettingsTitle();
    case SettingsRowKind::audioSettings: return texts.audioSettingsTitle();
    case SettingsRowKind::languages: return texts.languagesTitle();
    case SettingsRowKind::version: return texts.versionTitle() + QStringLiteral(" ") + PackageInfo::current().version;
    case SettingsRowKind::accountSection: return texts.accountSettingsTitle();
    case SettingsRowKind::email: return texts.emailLabel();
    case SettingsRowKind::password: return texts.passwordLabel();
    case SettingsRowKind::deleteAccount: return texts.deleteAccountButton();
    case SettingsRowKind::logOut: return texts.logOutButton();
    case SettingsRowKind::privacySection: return texts.privacySettingsTitle();
    case SettingsRowKind::publicAccount: return texts.publicAccountButton();
    case SettingsRowKind::sentFollowRequests: return texts.followRequestsSentTitle();
    case SettingsRowKind::mutedProfiles: return texts.mutedProfilesTitle();
    case SettingsRowKind::blockedProfiles: return texts.blockedProfilesTitle();
    case SettingsRowKind::privacyPolicy: return texts.privacyPolicyTitle();
    case SettingsRowKind::termsOfUse: return texts.termsOfUseTitle();
    case SettingsRowKind::infoSection: return texts.infoSupportSettings();
    case SettingsRowKind::setupHelp: return texts.setupHelpTitle();
    case SettingsRowKind::faq: return texts.faqPageTitle();
    case SettingsRowKind::contactUs: return texts.contactUsTitle();
    }
    // Reached only for a value outside the enum. Having no default in the switch lets compilers
    // warn when a new kind has no title.
    return QString();
}

// Returns a closure that runs on a later press, so the user and the hooks are read then and not
// when the row is built.
std::function<void()> SettingsScreen::actionOf(SettingsRowKind kind)
{
    using Kind = SettingsRowKind;
    switch (kind)
    {
    case Kind::devTools:
        // Opens as a modal page unless the user is verified at the time of the press.
        return [this] { start(openPage(Kind::devTools, !SettingsRows::isVerified(user.user()))); };
    case Kind::tutorial:
        return [this] { start(tutorialButtonPressed()); };
    case Kind::email:
        return [this] {
            AccountRequests::logEvent(QStringLiteral("change_email_tapped"));
            start(openPage(Kind::email, false));
        };
    case Kind::password:
        return [this] {
            AccountRequests::logEvent(QStringLiteral("change_password_tapped"));
            start(openPage(Kind::password, false));
        };
    case Kind::deleteAccount:
        return [this] {
            AccountRequests::logEvent(QStringLiteral("delete_account_tapped"));
            start(openPage(Kind::deleteAccount, false));
        };
    case Kind::logOut:
        return [this] { start(logOut()); };
    case Kind::publicAccount:
        return [this] { changePrivateAccount(); };
    case Kind::privacyPolicy:
        return [this] { PolicyUrlLauncher::openPrivacyPolicy(PolicyLocation::info, this); };
    case Kind::termsOfUse:
        return [this] { PolicyUrlLauncher::openTermsOfUse(PolicyLocation::info, this); };
    case Kind::setupHelp:
        return [this] { SettingsHooks::shared().openSetupHelp(this); };
    case Kind::faq:
        return [this] { SettingsHooks::shared().openFaq(this); };
    case Kind::contactUs:
        return [this] { SettingsHooks::shared().sendSupportEmail(this); };
    // The remaining kinds just open the page registered for them, without an event or a modal
    // presentation.
    default:
        return [this, kind] { start(openPage(kind, false)); };
    }
}

// A row with no builder, or whose builder returns null, leaves the page as it is and logs a
// warning with the kind's number.
QCoro::Task<> SettingsScreen::openPage(SettingsRowKind kind, bool modal)
{
    const SettingsHooks::PageBuilder build = SettingsHooks::shared().pageFor(kind);
    QWidget* shown = build ? build() : nullptr;
    if (shown == nullptr)
    {
        qWarning() << "settings: no page behind the row" << static_cast<int>(kind);
        co_return;
    }
    co_await TambrixNavigator::push(this, shown, { .showModal = modal });
}

void SettingsScreen::setLogOutBusy(bool busy)
{
    logOutBusy = busy;
    overlay->setVisible(busy);
    if (busy)
        overlay->raise();
}

QCoro::Task<> SettingsScreen::logOut()
{
    // Stops a second sign-out while the first still runs; the overlay alone would not cover a call
    // made from code.
    if (logOutBusy)
        co_return;
    QPointer<QWidget> self(this);
    AccountRequests::logEvent(QStringLiteral("log_out_tapped"));
    setLogOutBusy(true);
    bool failed = false;
    try
    {
        co_await SettingsHooks::shared().logOut();
    }
    catch (...)
    {
        // Only noted here, so that success and failure share the check for the page and the end of
        // the busy state below.
        failed = true;
    }
    if (!PageLife::isShown(self))
        co_return;
    setLogOutBusy(false);
    // A success needs no step here: the rows follow the user model through its changed signal.
    if (failed)
        TambrixToast::showToast(this, localizations().profileOfflineError());
}

// False when there is no user or the field is anything but 1.
bool SettingsScreen::storedPrivateProfile() const { return user.user() && user.user()->hasPrivateProfile == 1; }

// The value chosen on this page wins over the stored one while it is set. With nothing chosen and
// a stored value of 1 the profile is private, so this returns false; once shownPrivateProfile is
// false it returns true, whatever is stored.
bool SettingsScreen::showsPublicProfile() const { return !shownPrivateProfile.value_or(storedPrivateProfile()); }

void SettingsScreen::changePrivateAccount()
{
    if (!user.user())
        return;
    // Going public takes effect at once, while going private first asks for confirmation.
    if (!showsPublicProfile())
    {
        shownPrivateProfile = false;
        if (publicSwitch != nullptr)
            publicSwitch->setValue(true);
        privateProfileSettingChanged();
        return;
    }
    start(confirmPrivateAccount());
}

QCoro::Task<> SettingsScreen::confirmPrivateAccount()
{
    QPointer<QWidget> self(this);
    const bool confirmed = co_await SettingsHooks::shared().confirmPrivateAccount(this);
    // After a refusal or once the page has gone, neither the shown value nor the switch is changed
    // and nothing is sent.
    if (!confirmed || !PageLife::isShown(self))
        co_return;
    shownPrivateProfile = true;
    if (publicSwitch != nullptr)
        publicSwitch->setValue(false);
    privateProfileSettingChanged();
}

void SettingsScreen::privateProfileSettingChanged()
{
    if (privacyBusy)
        return;
    // The switch speaks of a public profile and the request of a private one, hence the negation:
    // a switch showing public sends false.
    start(sendPrivacy(!showsPublicProfile()));
}

QCoro::Task<> SettingsScreen::sendPrivacy(bool privateProfile)
{
    QPointer<QWidget> self(this);
    UpdateUserRequest request;
    request.privateProfile = privateProfile;
    privacyBusy = true;
    bool failed = false;
    try
    {
        co_await SettingsHooks::shared().updateUser(std::move(request));
    }
    catch (...)
    {
        failed = true;
    }
    // Asks only whether the page still exists, not whether it is shown, so the busy flag is also
    // cleared when another page covers this one.
    if (self.isNull())
        co_return;
    privacyBusy = false;
    if (failed)
    {
        // The server refused the change: show the value it still holds.
        shownPrivateProfile.reset();
        // With the chosen value dropped, showsPublicProfile falls back on the stored record, so
        // the switch returns to its earlier position.
        if (publicSwitch != nullptr)
            publicSwitch->setValue(showsPublicProfile());
    }
}

// Replays the first-run flow. The page may be destroyed while the flow is open, so everything
// needed after the await is copied into locals first.
QCoro::Task<> SettingsScreen::tutorialButtonPressed()
{
    SettingsHooks::shared().setFingerDrumming(false);
    if (onboarding != nullptr)
        onboarding->setReplayRunning(true);
    QPointer<Navigator> root = NavigatorKeys::applicationKey();
    if (root.isNull() || !root->isVisible())
        co_return;
    QPointer<OnboardingTarget> flow(onboarding);
    SettingsStore* store = &settings;
    const std::shared_ptr<int> started = replaysStarted;
    // Each replay remembers its own number from the shared counter. If a second one starts before
    // the first has finished closing, the counter is 2, the first finds 2 against its 1 and leaves
    // the flags set, and the second clears them when it ends.
    const int thisReplay = ++*started;
    store->setBool(OnboardingModel::tutorialFromMoreKey, true);
    co_await SettingsHooks::shared().openOnboarding(root.data());
    // A replay closes as its pages finish sliding away; one started again meanwhile is still running.
    if (*started != thisReplay)
        co_return;
    store->setBool(OnboardingModel::tutorialFromMoreKey, false);
    // However the replay ended (a back request included), it is over: the flag silences the kit's messages.
    if (!flow.isNull())
        flow->setReplayRunning(false);
}

// Returns null for kinds that are not in the current list, sections included, so callers must
// check the result.
SettingsButton* SettingsScreen::rowButton(SettingsRowKind kind) const
{
    const auto found = buttons.find(kind);
    return found != buttons.end() ? found->second : nullptr;
}
