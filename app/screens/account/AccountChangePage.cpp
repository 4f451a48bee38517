/*
 * Builds a titled, scrolling page for the account-change forms and runs the step that asks for a
 * code. Subclasses fill the column through the add helpers, which also remember the banner and the
 * primary button; setFormState and setBusy later act on whichever of these were added. requestCode
 * ties the parts together: it marks the page busy, awaits the given step, then either puts the
 * failure into the banner or pushes the code page.
 */
#include "AccountChangePage.h"

#include "AccountRequests.h"
#include "EditAccountVerifyScreen.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/PageLife.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/StyledText.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/AccountForm.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/elements/TambrixButton.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

AccountChangePage::AccountChangePage(const QString& objectName, const QString& title, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    auto* scroll = new QScrollArea;
    AccountForm::makeScrolling(scroll);
    content = new QWidget;
    rows = AccountForm::column(content, QMargins(16, 0, 16, 0));
    scroll->setWidget(content);
    frame = new PageScaffold({ .title = title, .backgroundColor = background, .child = scroll }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

void AccountChangePage::addGap(int height, QVBoxLayout* into)
{
    (into != nullptr ? into : rows)->addWidget(AccountForm::gap(height, content));
}

void AccountChangePage::addBanner(QVBoxLayout* into)
{
    // The banner's callback clears the state through setFormState, which acts on the banner stored
    // here; a second call would leave the first banner out of reach of later states.
    validation = new ValidationWidget(ValidationState::error, [this] { setFormState(std::nullopt); }, {}, content);
    (into != nullptr ? into : rows)->addWidget(validation);
}

void AccountChangePage::addAccessIntro()
{
    addGap(32);
    auto* access = new StyledText(AppLocalization::instance().emailAccessBody(), Theme::text(Theme::TextRole::bodyLarge), content);
    access->setWordWrap(true);
    rows->addWidget(access);
    addGap(16);
    addBanner();
    addGap(16);
}

TambrixButton* AccountChangePage::addPrimaryButton(const QString& title, std::function<void()> action, const QString& name,
                                                   QVBoxLayout* into)
{
    primary = new TambrixButton({ .style = TambrixButtonStyle::primary, .title = title, .onPressed = std::move(action) }, content);
    primary->setObjectName(name);
    (into != nullptr ? into : rows)->addWidget(primary);
    addGap(32, into);
    return primary;
}

void AccountChangePage::setFormState(std::optional<FormValidationState> state)
{
    // A page that added no banner has nothing to show, so the state is dropped.
    if (validation != nullptr)
        validation->setState(state);
}

void AccountChangePage::setBusy(bool value)
{
    busy = value;
    if (primary != nullptr)
        primary->setLoading(value);
    // Called last, so that an override already reads the new value from isBusy().
    busyChanged();
}

QCoro::Task<> AccountChangePage::requestCode(
    QCoro::Task<QString> firstStep, EditProfileType type, std::optional<QString> reason, std::optional<QString> comment)
{
    // The page can be deleted while the request is awaited. The pointer then turns null, and no
    // member may be touched before it is checked.
    QPointer<QWidget> self(this);
    setBusy(true);
    const auto outcome = co_await AccountRequests::attempt(std::move(firstStep));
    // An answer for a page that was closed meanwhile opens nothing.
    if (self.isNull())
        co_return;
    // Busy ends before the outcome is looked at, so a failed request leaves the form ready for
    // another try.
    setBusy(false);
    if (!outcome.ok())
    {
        setFormState(outcome.failure->state);
        co_return;
    }
    setFormState(std::nullopt);
    // The page may still exist and yet no longer be shown; the code page is then not opened over
    // whatever replaced it.
    if (!PageLife::isShown(self))
        co_return;
    // The value can be read without a check here: attempt leaves it empty only together with a
    // failure, and that case has returned above.
    EditAccountVerifyScreen::Options options { .verificationId = *outcome.value, .type = type,
                                               .reason = std::move(reason), .comment = std::move(comment) };
    co_await TambrixNavigator::push(this, new EditAccountVerifyScreen(std::move(options)));
}
