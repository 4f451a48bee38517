/*
 * Shows the sign-up form with its consent row and takes a new user through registration.
 * startSignUp checks the consent and the fields, sends the request, and on success opens the code
 * page, then the follow-up page, each awaited in turn. Every wait can outlast the page, so the
 * coroutine tests that it is still shown before going on. The consent row is ticked through an
 * event filter that defers the toggle, because a click on one of its links must not tick the box.
 */
#include "CreateAccountScreen.h"

#include "AccountFollowUpPages.h"
#include "AccountRequests.h"
#include "CreateAccountVerifyScreen.h"
#include "LoginScreen.h"
#include "models/enums/utils/TambrixTextInputExtension.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/AppLocalization.h"
#include "utils/PolicyUrlLauncher.h"
#include "utils/images/AssetPath.h"
#include "utils/navigation/PageLife.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/account/AccountForm.h"
#include "widgets/elements/CheckboxText.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixTextField.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor linkColour(0xFF007FD5);
constexpr int checkboxSize = 24;

QString checkboxAsset(bool ticked)
{
    return ticked ? QStringLiteral("assets/images/account/checkbox-selected.png")
                  : QStringLiteral("assets/images/account/checkbox-deselected.png");
}

} // namespace

CreateAccountScreen::CreateAccountScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("createAccountScreen"));
    const AppLocalizations& texts = AppLocalization::instance();

    auto* scroll = new QScrollArea;
    AccountForm::makeScrolling(scroll);
    auto* body = new QWidget;
    QVBoxLayout* column = AccountForm::column(body, QMargins(16, 24, 16, 32));

    // The callback clears the banner through the member, which is set by the time it can run.
    validation = new ValidationWidget(ValidationState::error, [this] { validation->setState(std::nullopt); }, {}, body);
    column->addWidget(validation);
    column->addWidget(AccountForm::gap(16, body));
    name = form.addField({ .kind = TambrixTextInput::name, .label = texts.fullNameLabel(), .hint = texts.fullNameHint(),
                             .autofocus = true, .onDone = [this] { email->lineEdit()->setFocus(); } },
                         body);
    column->addWidget(name);
    column->addWidget(AccountForm::gap(16, body));
    // The helper adds both fields to the column itself and returns them. Its callback is a second
    // way into startSignUp besides the button.
    const AccountForm::SignInFields fields = form.addSignInFields(column, body, texts, false, [this] { startSignUp(); });
    email = fields.email;
    password = fields.password;
    column->addWidget(AccountForm::gap(16, body));

    terms = new QWidget(body);
    terms->setObjectName(QStringLiteral("termsRow"));
    terms->setCursor(Qt::PointingHandCursor);
    auto* termsRow = new QHBoxLayout(terms);
    termsRow->setContentsMargins(0, 0, 0, 0);
    termsRow->setSpacing(10);
    checkbox = new QLabel(terms);
    checkbox->setFixedSize(checkboxSize, checkboxSize);
    termsRow->addWidget(checkbox, 0, Qt::AlignTop);
    consentText = new CheckboxText(
        { texts.consentCheckBoxLabel(QStringLiteral("|")), texts.termsOfUseTitle(), texts.and_(), texts.privacyPolicyTitle() },
        [this] {
            // Tells the toggle queued by eventFilter that this click belonged to a link; without
            // it, opening the terms would also tick the box.
            linkFollowed = true;
            PolicyUrlLauncher::openTermsOfUse(PolicyLocation::signUp, this);
        },
        [this] {
            linkFollowed = true;
            PolicyUrlLauncher::openPrivacyPolicy(PolicyLocation::signUp, this);
        },
        terms);
    termsRow->addWidget(consentText, 1);
    // The children are watched as well as the row, since a child that handles the mouse release
    // itself would keep it from reaching the row.
    terms->installEventFilter(this);
    checkbox->installEventFilter(this);
    consentText->installEventFilter(this);
    column->addWidget(terms);
    column->addWidget(AccountForm::gap(24, body));

    create = new TambrixButton({ .style = TambrixButtonStyle::primary, .title = texts.createAccountButtonTitle(),
                                   .onPressed = [this] { startSignUp(); } },
                               body);
    create->setObjectName(QStringLiteral("createAccountButton"));
    column->addWidget(create);
    column->addWidget(AccountForm::gap(16, body));
    // "Have an account?" and the link "Log In", centred as one line; the link is a label of its own, so that
    // it is found where it is drawn.
    auto* haveAnAccount = new QWidget(body);
    haveAnAccount->setObjectName(QStringLiteral("haveAnAccount"));
    auto* line = new QHBoxLayout(haveAnAccount);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    const QFont lineFont = Theme::text(Theme::TextRole::bodyMedium).font();
    auto* question = new QLabel(texts.haveAnAccountTitle() + QLatin1Char(' '), haveAnAccount);
    question->setTextFormat(Qt::PlainText);
    question->setFont(lineFont);
    logIn = new QLabel(haveAnAccount);
    logIn->setObjectName(QStringLiteral("logInLink"));
    logIn->setTextFormat(Qt::RichText);
    logIn->setFont(lineFont);
    // The title goes into rich text and is therefore escaped. The arguments are matched by number,
    // not by position: %1 is the title and %2 the colour, though %2 comes first in the string. The
    // address is only a marker, as linkActivated does the work.
    logIn->setText(QStringLiteral("<a href=\"login\" style=\"color:%2; text-decoration:none;\">%1</a>")
                       .arg(texts.logInButtonTitle().toHtmlEscaped(), linkColour.name()));
    connect(logIn, &QLabel::linkActivated, this, [this] { openLogIn(); });
    line->addStretch(1);
    line->addWidget(question);
    line->addWidget(logIn);
    line->addStretch(1);
    column->addWidget(haveAnAccount);
    column->addStretch();
    scroll->setWidget(body);

    auto* frame = new PageScaffold({ .title = texts.createAccountButtonTitle(), .trailingStyle = TopBarStyle::cancel,
                                     .onTrailingPressed = [this] { PageLife::close(this); }, .child = scroll },
                                   this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // Gives the box its first picture, which is not set when the label is created.
    refreshTerms();
}

bool CreateAccountScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == terms || watched == checkbox || watched == consentText))
    {
        // The consent line's links open their pages; a click anywhere else on the row ticks the box. The
        // label reports a followed link after this filter has seen the release. A release the box or the
        // text leaves unhandled reaches the row as well: one click toggles once.
        if (toggleQueued)
            return QWidget::eventFilter(watched, event);
        // A click on the box shows the order: its release is seen at `checkbox` and queues the
        // toggle; if it travels on to `terms`, the flag is set and the second sighting is ignored;
        // the timer then flips `ticked` once. Without the flag the two sightings would flip it
        // twice and leave it as it was.
        toggleQueued = true;
        // Cleared before the label handles the release, so that a link followed by this very click
        // can set it again before the timer runs.
        linkFollowed = false;
        // A zero timer fires once control is back in the event loop, after the label has dealt
        // with the release. With `this` as its context it is dropped if the page is deleted first.
        QTimer::singleShot(0, this, [this] {
            toggleQueued = false;
            if (!linkFollowed)
                toggleTerms();
            // Leaves no trace of a followed link for the next click.
            linkFollowed = false;
        });
    }
    // The release is only observed, not consumed, so the links and the row still receive it.
    return QWidget::eventFilter(watched, event);
}

void CreateAccountScreen::toggleTerms()
{
    ticked = !ticked;
    // Any toggle removes the error mark, even one that unticks the box; the next attempt to sign
    // up sets it again if needed.
    consentMarked = false;
    refreshTerms();
}

void CreateAccountScreen::refreshTerms()
{
    // Scales to device pixels, not layout points: at a ratio of 2 the box of 24 points gets a
    // picture of 48 pixels, which keeps it sharp.
    checkbox->setPixmap(AssetPath::pixmap(checkboxAsset(ticked), devicePixelRatioF())
                            .scaled(QSize(checkboxSize, checkboxSize) * devicePixelRatioF(), Qt::KeepAspectRatio,
                                    Qt::SmoothTransformation));
    consentText->setError(consentMarked);
}

QCoro::Task<> CreateAccountScreen::startSignUp()
{
    QPointer<QWidget> self(this);
    form.setSelfValidating();
    // The texts are copied before the first wait, so edits made while the request runs do not
    // change what is sent.
    RegisterRequest request { TambrixTextInputExtension::trimmed(email->text()),
                              TambrixTextInputExtension::trimmed(password->text()),
                              TambrixTextInputExtension::trimmed(name->text()) };
    if (!ticked)
    {
        // Marked before the fields are validated, so a missing consent and faulty fields show up
        // together in one attempt.
        consentMarked = true;
        refreshTerms();
    }
    // validateAll comes first because the later conditions would otherwise skip it: an unticked
    // box must not hide the fields' messages. `busy` stops a second request while one is running.
    if (!form.validateAll() || !ticked || busy)
        co_return;
    setBusy(true);
    const auto outcome = co_await AccountRequests::attempt(SecurityApiService::registerUser(AccountRequests::session(), std::move(request)));
    // Tested before any member is touched, since the page may have been deleted during the
    // request.
    if (!PageLife::isShown(self))
        co_return;
    setBusy(false);
    if (!outcome.ok())
    {
        // The state may be empty, for a server code without one; the banner then clears.
        validation->setState(outcome.failure->state);
        co_return;
    }
    validation->setState(std::nullopt);
    // Two optionals are nested here. The outer one is filled because the outcome is ok; the inner
    // one is the server's answer and may be empty. The reference stays valid over the waits below,
    // as `outcome` lives in the coroutine's frame.
    const std::optional<QString>& verificationId = *outcome.value;
    // Without an id there is no code to ask for: the creation is logged, and neither the code page
    // nor the follow-up page opens.
    if (!verificationId)
    {
        AccountRequests::logEvent(QStringLiteral("account_created"));
        co_return;
    }
    // Resumes when the code page is over, whether or not the address was confirmed there; the last
    // step below tells the two cases apart.
    co_await TambrixNavigator::push(this, new CreateAccountVerifyScreen(*verificationId), { .showModal = true });
    if (!PageLife::isShown(self))
        co_return;
    // The factory is looked up at this moment, so a replacement installed after start-up is used.
    // It receives this page as the one to return to.
    co_await TambrixNavigator::push(this, AccountFollowUpPages::communityUpdateScreen3()(this, false), { .showModal = true });
    // Only a confirmed user is finished here. Otherwise the form stays open, and a new attempt can
    // be made from it.
    if (PageLife::isShown(self) && AccountRequests::userIsVerified())
        PageLife::close(this);
}

QCoro::Task<> CreateAccountScreen::openLogIn()
{
    // The log-in page takes this page's place instead of lying on top of it, so nothing of this
    // page is used after the wait.
    co_await TambrixNavigator::push(this, new LoginScreen, { .replace = true, .showModal = true });
}

void CreateAccountScreen::setBusy(bool on)
{
    // The flag is what startSignUp checks; the button's loading state alone would not cover a
    // submission that comes from the fields.
    busy = on;
    create->setLoading(on);
}
