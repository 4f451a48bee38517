/*
 * Offers switches and buttons for trying out the app: server environment, perfect hits, stored
 * first-run flags, dialogs and the positioning algorithm. Each control writes its value to a
 * model, the settings or the API client, and refresh then sets the controls from that state, so
 * they show what was really taken over. The outside actions come in a Services value whose empty
 * entries the constructor fills with the application's own. Changing the environment is the one
 * longer sequence: sign out, switch, set the address, wait, open sign-in.
 */
#include "DevToolsScreen.h"

#include "models/provider/CourseModel.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "screens/account/AccountRequests.h"
#include "screens/account/SignUpModalScreen.h"
#include "services/api/ApiClient.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/Scheduler.h"
#include "utils/SchedulerDelay.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/settings/TransparentScrollArea.h"
#include "widgets/PageScaffold.h"
#include "widgets/dialogs/PopupColumn.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixSegmentedControl.h"
#include "widgets/elements/TambrixSwitch.h"
#include "widgets/retention/ReviewDialog.h"
#include "widgets/retention/SurveyDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString perfectHitsWarning = QStringLiteral("\nDon't use in Production environment! You will be shown as number one in the leaderboard.");

QLabel* wrappedLabel(const QString& text, Theme::TextRole role, QWidget* parent)
{
    QLabel* label = PopupColumn::styledLabel(text, role, parent);
    label->setWordWrap(true);
    return label;
}

// A titled switch row: the title and its subtitle on the left, the switch on the right.
TambrixSwitch* addSwitchRow(QVBoxLayout* column, const QString& title, QLabel*& subtitle, const QString& subtitleText,
                            std::function<void(bool)> onChanged)
{
    // Builds the row in the column's parent and hands back two things: the switch as the result
    // and the subtitle label through the reference, for callers whose subtitle changes later.
    auto* row = new QWidget(column->parentWidget());
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 8, 0, 8);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(wrappedLabel(title, Theme::TextRole::titleMedium, row));
    subtitle = wrappedLabel(subtitleText, Theme::TextRole::bodyMedium, row);
    texts->addWidget(subtitle);
    line->addLayout(texts, 1);
    // The starting value is only a placeholder until refresh sets the real one at the end of the
    // constructor.
    auto* toggle = new TambrixSwitch(true, std::move(onChanged));
    toggle->setParent(row);
    line->addWidget(toggle, 0, Qt::AlignVCenter);
    column->addWidget(row);
    return toggle;
}

} // namespace

DevToolsScreen::DevToolsScreen(Services given, QWidget* parent) : QWidget(parent), services(std::move(given))
{
    setObjectName(QStringLiteral("devToolsScreen"));
    // Fills only what the caller left empty, so a single action can be replaced without supplying
    // the others. The user and course models get no default and may stay null, which is why they
    // are tested before each use.
    if (services.settings == nullptr)
        services.settings = &SettingsStore::instance();
    if (!services.signOut)
        services.signOut = []() -> QCoro::Task<> { co_await SecurityApiService::logoutUser(AccountRequests::session()); };
    if (!services.setBaseUrl)
        services.setBaseUrl = [](const QUrl& url) { ApiClient::instance().setBaseUrl(url); };
    if (!services.openSignIn)
        services.openSignIn = [](QWidget* context) -> QCoro::Task<> {
            co_await TambrixNavigator::push(context, new SignUpModalScreen, { .showModal = true });
        };
    if (!services.showSurvey)
        services.showSurvey = [](QWidget* context) { return TambrixNavigator::showPopup(context, new SurveyDialog(SurveyType::active)); };
    if (!services.showReview)
        services.showReview = [](QWidget* context) { return TambrixNavigator::showPopup(context, new ReviewDialog); };

    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 32);
    column->setSpacing(8);
    column->addWidget(wrappedLabel(QStringLiteral("Backend Server Environment"), Theme::TextRole::titleMedium, body));
    column->addWidget(wrappedLabel(QStringLiteral("When you change the environment, you will be signed out and asked to sign in again. The environment will be reset when you close the app."),
                                   Theme::TextRole::bodyMedium, body));
    // Positions in the control are cast straight to and from the environment enum, so the entries
    // must stay in the order of its values.
    environment = new TambrixSegmentedControl({ .entries = { { QStringLiteral("Production") }, { QStringLiteral("Staging") } },
                                                .selected = int(ApiClient::environment()),
                                                .onSelect = [this](int position) { switchEnvironment(Environment(position)); },
                                                .selectedColor = QColor(0, 127, 213),
                                                .glowColor = QColor(0xFFEFEFEF) },
                                              body);
    environment->setObjectName(QStringLiteral("environmentControl"));
    column->addWidget(environment);
    column->addSpacing(16);

    perfectHits = addSwitchRow(column, QStringLiteral("Show perfect hits"), perfectHitsSubtitle, QString(), [this](bool on) {
        if (services.course != nullptr)
        {
            // The flag is a plain member, so the change signal has to be sent by hand for other
            // listeners to notice.
            services.course->perfectHits = on;
            emit services.course->changed();
        }
        // Also needed without a course model: nothing was stored then, and this puts the switch
        // back to off.
        refresh();
    });
    // Receives the subtitle labels of the next two rows, whose texts stay fixed.
    QLabel* unused = nullptr;
    onboarding = addSwitchRow(column, QStringLiteral("Onboarding shown"), unused,
                              QStringLiteral("Turn onboarding shown off to restart onboarding next time the app starts."), [this](bool on) {
                                  // Kept in the member as well as in the settings, because refresh
                                  // reads the member and does not go back to the store.
                                  onboardingShown = on;
                                  services.settings->setBool(onboardingKey, on);
                                  refresh();
                              });
    connectionHelp = addSwitchRow(column, QStringLiteral("Connection help shown"), unused,
                                  QStringLiteral("Show connection help when switch is turned off."), [this](bool on) {
                                      connectionHelpShown = on;
                                      services.settings->setBool(connectionHelpKey, on);
                                      refresh();
                                  });
    column->addSpacing(8);
    // Pairs each label with a pointer to a Services member, so the action is looked up in this
    // page's services when the button is pressed.
    for (const auto& [label, show] : { std::pair { QStringLiteral("Show active survey dialog"), &Services::showSurvey },
                                       std::pair { QStringLiteral("Show experience dialog"), &Services::showReview } })
    {
        auto* button = new TambrixButton({ .style = TambrixButtonStyle::secondary, .title = label,
                                           .onPressed = [this, show = show] { (services.*show)(this); } },
                                         body);
        column->addWidget(button);
    }
    column->addSpacing(8);
    for (int position = 0; position < 2; ++position)
    {
        auto* entry = new QRadioButton(position == 0 ? QStringLiteral("3D Positioning") : QStringLiteral("Angular Positioning"), body);
        entry->setObjectName(QStringLiteral("algorithm%1").arg(algorithmValue(position)));
        // With automatic exclusion Qt would refuse to uncheck the last checked button, and refresh
        // could not show that no algorithm is set. The price is that a click on a checked button
        // unchecks it, which the refresh in the click handler puts right.
        entry->setAutoExclusive(false);
        entry->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
        connect(entry, &QRadioButton::clicked, this, [this, position] {
            if (services.user != nullptr)
                services.user->setAlgorithmSystem(algorithmValue(position));
            refresh();
        });
        algorithms[size_t(position)] = entry;
        column->addWidget(entry);
    }
    column->addStretch(1);

    auto* scroll = new TransparentScrollArea(body);
    auto* page = new PageScaffold({ .title = QStringLiteral("Dev Tools"), .backgroundColor = QColor(0xFFEFEFEF), .child = scroll }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    // Changes made elsewhere arrive here too, so the controls do not depend on their own handlers
    // to stay current.
    if (services.user != nullptr)
        connect(services.user, &UserModel::changed, this, &DevToolsScreen::refresh);
    if (services.course != nullptr)
        connect(services.course, &CourseTarget::changed, this, &DevToolsScreen::refresh);
    refresh();
    // Read in a task of its own, after the page is made.
    QTimer::singleShot(0, this, &DevToolsScreen::readStoredSwitches);
}

// Returns null without a shared user model. The course model is optional: if the shared target is
// missing or of another type the cast gives null, and the perfect hits switch then stays off.
DevToolsScreen* DevToolsScreen::build(QWidget* parent)
{
    Services shared;
    shared.user = SharedModels::find<UserModel>();
    if (shared.user == nullptr)
        return nullptr;
    shared.course = qobject_cast<CourseModel*>(SharedModels::find<CourseTarget>());
    return new DevToolsScreen(std::move(shared), parent);
}

// Until this has run both members are empty and their switches show on. It replaces them with the
// stored values, and needs the settings pointer that the constructor has filled in.
void DevToolsScreen::readStoredSwitches()
{
    onboardingShown = services.settings->getBool(onboardingKey);
    connectionHelpShown = services.settings->getBool(connectionHelpKey);
    refresh();
}

void DevToolsScreen::refresh()
{
    // Set from the environment in force, so after a failed sign-out the control returns from the
    // chosen entry to the old one.
    environment->setSelected(int(ApiClient::environment()));
    const bool perfect = services.course != nullptr && services.course->perfectHits;
    perfectHits->setValue(perfect);
    perfectHitsSubtitle->setText(QStringLiteral("Perfect hits are turned ") + (perfect ? QStringLiteral("on") : QStringLiteral("off"))
                                 + perfectHitsWarning);
    onboarding->setValue(onboardingShown.value_or(true));
    connectionHelp->setValue(connectionHelpShown.value_or(true));
    // An empty optional equals no value, so with no user model or no algorithm set neither button
    // is checked.
    const std::optional<int> algorithm = services.user != nullptr ? services.user->algorithmSystem() : std::nullopt;
    for (int position = 0; position < 2; ++position)
        algorithms[size_t(position)]->setChecked(algorithm == algorithmValue(position));
}

// Runs as a task with waits in it, during which the page may be destroyed. Everything after a wait
// therefore uses local copies or tests the guarded pointer first.
QCoro::Task<> DevToolsScreen::switchEnvironment(Environment chosen)
{
    // A choice made while a sign-out is still running is ignored, so two sign-outs started here
    // cannot overlap.
    if (switching)
        co_return;
    QPointer<DevToolsScreen> self(this);
    // Kept in the task: the page may close while it waits.
    const auto setBaseUrl = services.setBaseUrl;
    const auto openSignIn = services.openSignIn;
    // Only a signed-in user whose verified field is 1 is signed out first; otherwise the switch
    // happens at once.
    const bool verified = services.user != nullptr && services.user->user() && services.user->user()->verified == 1;
    if (verified)
    {
        switching = true;
        try
        {
            co_await services.signOut();
        }
        catch (...)
        {
            // The change ends here: the environment and the server stay as they were.
            if (self)
            {
                switching = false;
                refresh();
            }
            co_return;
        }
        if (self)
            switching = false;
    }
    if (self)
    {
        // Skipped when the page was closed during the sign-out, which leaves the environment as it
        // was.
        ApiClient::setEnvironment(chosen);
        refresh();
    }
    // The address is derived from the environment now in force rather than from the choice, so the
    // two agree even when the step above was skipped.
    setBaseUrl(ApiClient::serverUrl(ApiClient::environment()));
    const SchedulerDelay pause { Scheduler::shared(), std::chrono::milliseconds(signInDelayMs) };
    co_await pause;
    // Tested again because the page may also have closed during the pause; it is the context the
    // sign-in page is opened from.
    if (self)
        co_await openSignIn(self);
}
