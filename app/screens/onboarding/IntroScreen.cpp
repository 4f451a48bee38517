#include "IntroScreen.h"

#include "ConnectDeviceScreen.h"
#include "OnboardingNavigation.h"
#include "models/provider/DrumKitTarget.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "screens/account/CreateAccountScreen.h"
#include "screens/account/LoginScreen.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "utils/LocalizationRefresh.h"
#include "utils/Scheduler.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageLife.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/Route.h"
#include "utils/painters/BoxShadow.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/onboarding/OnboardingLayout.h"
#include "widgets/onboarding/OnboardingPage.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"
#include "widgets/onboarding/OnboardingVideoArea.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool userVerified()
{
    const UserModel* users = SharedModels::find<UserModel>();
    return users != nullptr && users->user().has_value() && users->user()->verified == 1;
}

TambrixButton* fullWidthButton(TambrixButtonStyle style, const char* name, QWidget* parent)
{
    TambrixButton::Options options;
    options.style = style;
    options.size = TambrixButtonSize::regular;
    auto* button = new TambrixButton(options, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// What lies behind the account pages while one is open: the plain page with the sheet's soft shadow. The
// sheet is smaller than the intro's card at most window sizes, and its corners are rounded: without this the
// intro's buttons showed below it and its video's black at its corners.
class IntroScreen::AccountSheetBackdrop : public QWidget
{
public:
    explicit AccountSheetBackdrop(QWidget* parent) : QWidget(parent) { setObjectName("accountSheetBackdrop"); }

    void setSheet(const QRect& place)
    {
        sheet = place;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), Theme::background);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(sheet), 20, 20);
        BoxShadow { QColor(0, 0, 0, 60), QPointF(0, 8), 24 }.paint(painter, shape);
    }

private:
    QRect sheet;
};

IntroScreen::IntroScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName("introScreen");
    OnboardingAnalytics::introScreenPresented();

    content = new QWidget;
    content->setObjectName("introContent");
    rebuild();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 32, 20, 24);
    column->setSpacing(12);
    title = new QLabel(content);
    title->setObjectName("onboardingTitle");
    title->setFont(Theme::text(Theme::TextRole::headlineMedium).font());
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setTextFormat(Qt::PlainText);
    column->addWidget(title);
    column->addStretch(1);
    logIn = fullWidthButton(TambrixButtonStyle::primary, "introLogIn", content);
    logIn->setOnPressed([this] { static_cast<void>(logInPressed()); });
    column->addWidget(logIn);
    createAccount = fullWidthButton(TambrixButtonStyle::secondary, "introCreateAccount", content);
    createAccount->setOnPressed([this] { static_cast<void>(createAccountPressed()); });
    column->addWidget(createAccount);
    continueWithout = new QPushButton(content);
    continueWithout->setObjectName("introContinueWithout");
    continueWithout->setFlat(true);
    continueWithout->setCursor(Qt::PointingHandCursor);
    continueWithout->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    continueWithout->setStyleSheet("QPushButton { border: none; padding: 10px; }");
    connect(continueWithout, &QPushButton::clicked, this, [this] { continueWithoutPressed(); });
    column->addWidget(continueWithout);

    OnboardingSheetWidget::Options sheet;
    sheet.media = new OnboardingVideoArea(introClip, OnboardingVideoArea::Anchor::top);
    sheet.content = content;
    sheet.overlayInSafeArea = true;
    frame = new OnboardingSheetWidget(sheet);

    PageScaffold::Options page;
    page.showTopBar = false;
    page.child = frame;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageScaffold(std::move(page), this));

    // The account pages' area: an empty first page named "root"; it lets the pointer through while inactive.
    backdrop = new AccountSheetBackdrop(this);
    nested = new Navigator(this);
    nested->setObjectName("introNestedNavigator");
    auto* rootPage = new QWidget;
    rootPage->setObjectName("root");
    nested->push(new PageRoute(rootPage));
    connect(nested, &Navigator::stackChanged, this, [this] {
        const Route* current = nested->current();
        if (current != nullptr && current->page() != nullptr && current->page()->objectName() == "root")
            setNestedActive(false);
    });
    setNestedActive(false);

    // Every kit choice starts from the first kit of the list. When that kit is the selected one already, the
    // engine has it from the start's first requests: loading it again would only replace the list still
    // loading with the same one.
    if (auto* kits = SharedModels::find<DrumKitTarget>(); kits != nullptr && kits->selectedKitPosition() != 0)
        static_cast<void>(kits->loadSelectedDrumKit(0, SharedModels::find<UserModel>(), nullptr, nullptr, false));

    OnboardingNavigation::installFirstPageBack(this);

    // Built before it is placed, the page learns its window's size class when it first shows, and once more a
    // second later, after the window has settled.
    Scheduler::shared().schedule(std::chrono::seconds(1), this, [this] {
        if (PageLife::isShown(QPointer<QWidget>(this)))
            rebuild();
    });
    LocalizationRefresh::install(this, [this] {
        rebuild();
        title->setText(localizations().introTitle());
        logIn->setTitle(localizations().logInButtonTitle());
        createAccount->setTitle(localizations().createAccountButtonTitle());
        continueWithout->setText(localizations().continueWithoutButton());
    });
}

void IntroScreen::rebuild()
{
    content->setMinimumHeight(OnboardingLayout::bottomCardMinHeight(false, OnboardingLayout::isCompact(this)));
}

void IntroScreen::resizeEvent(QResizeEvent*)
{
    const QSize area(std::min(width(), nestedWidth), std::min(height(), nestedHeight));
    nested->setGeometry(QRect(QPoint((width() - area.width()) / 2, (height() - area.height()) / 2), area));
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(area)), 20, 20);
    nested->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    backdrop->setGeometry(rect());
    backdrop->setSheet(nested->geometry());
    backdrop->raise();
    nested->raise();
}

void IntroScreen::setNestedActive(bool value)
{
    active = value;
    // Inactive, the area neither shows nor takes the pointer, so the buttons below it work.
    nested->setAttribute(Qt::WA_TransparentForMouseEvents, !value);
    nested->setVisible(value);
    // An open account page covers the intro whole, not only where its sheet lies.
    backdrop->setVisible(value);
}

QCoro::Task<> IntroScreen::logInPressed()
{
    OnboardingAnalytics::introSignInTapped();
    co_await openAccountPage(new LoginScreen);
}

QCoro::Task<> IntroScreen::createAccountPressed()
{
    OnboardingAnalytics::introSignUpTapped();
    co_await openAccountPage(new CreateAccountScreen);
}

QCoro::Task<> IntroScreen::openAccountPage(QWidget* page)
{
    QPointer<IntroScreen> self(this);
    setNestedActive(true);
    PushOptions options;
    options.showModal = true;
    // The sign-up page may hand over to the log-in page: the road ends when that one closes.
    options.followReplacements = true;
    co_await TambrixNavigator::push(nested->current() != nullptr ? nested->current()->page() : this, page, options);
    // Only a verified account moves on; the page may have gone meanwhile.
    if (!PageLife::isShown(QPointer<QWidget>(self.data())) || !userVerified())
        co_return;
    OnboardingNavigation::open(self, new ConnectDeviceScreen, OnboardingNavigation::replacing());
}

void IntroScreen::continueWithoutPressed()
{
    OnboardingAnalytics::introExploreTapped();
    OnboardingNavigation::open(this, new ConnectDeviceScreen, OnboardingNavigation::replacing());
}
