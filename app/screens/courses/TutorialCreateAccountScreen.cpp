/*
 * Offers to save the tutorial's progress by creating an account, or to discard it. The offer is a
 * sheet filling the page, and above it lies a centred layer with a navigator of its own, where the
 * sign-up page opens. The layer takes clicks only while a page is open in it: createAccount()
 * switches it on, and innerStackChanged() switches it off once the empty first page is on top
 * again. After a successful sign-up the whole screen is replaced by the device connection page.
 */
#include "TutorialCreateAccountScreen.h"

#include "AppLocalizations.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "screens/account/CreateAccountScreen.h"
#include "screens/onboarding/ConnectDeviceScreen.h"
#include "utils/MediaQueryExtension.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageLife.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/StyledText.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/onboarding/OnboardingImage.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"

#include <QPainterPath>
#include <QRegion>
#include <QVBoxLayout>

namespace {

// Inclusive: a window 375 wide gets the compact layout, one of 376 the regular one.
constexpr int compactWidth = 375;

} // namespace

TutorialCreateAccountScreen::TutorialCreateAccountScreen(QWidget* parent, std::function<bool()> verifiedCheck)
    : QWidget(parent), verifiedUser(std::move(verifiedCheck))
{
    setObjectName(QStringLiteral("TutorialCreateAccountScreen"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xFFEFEFEF));
    setPalette(palette);

    const AppLocalizations& t = localizations();
    // Measured on the parent's window, as this widget has no final size yet. It is decided once,
    // so later resizing keeps the chosen heights, and without a parent the regular layout is used.
    const bool compact = parent != nullptr && parent->window()->width() <= compactWidth;

    // The content block: title and body, centred.
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("saveProgressContent"));
    content->setFixedHeight(compact ? 320 : 376);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, compact ? 24 : 48, 16, 0);
    column->setSpacing(0);
    auto* title = new StyledText(t.saveProgress(), Theme::text(Theme::TextRole::headlineMedium), content);
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    column->addSpacing(16);
    auto* body = new StyledText(t.saveProgressBody(), Theme::text(Theme::TextRole::bodyLarge), content);
    body->setAlignment(Qt::AlignHCenter);
    body->setWordWrap(true);
    column->addWidget(body);
    column->addStretch(1);

    OnboardingBottomWidget::Options bar;
    bar.mainTitle = t.createAccountButtonTitle();
    bar.onMainPressed = [this] { createAccount(); };
    bar.secondaryTitle = t.discardProgressTitle();
    bar.onSecondaryPressed = [this] { discardProgress(); };
    bottom = new OnboardingBottomWidget(bar, content);
    column->addWidget(bottom);

    // The header: our drum head on light grey, rounded at the top.
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("saveProgressHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    // The rule names the header's id, so the images and other children inside don't inherit its
    // background and corners.
    header->setStyleSheet(QStringLiteral("#saveProgressHeader { background: #EFEFEF; border-top-left-radius: 20px; border-top-right-radius: 20px; }"));
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(24, 24, 24, 0);
    headerColumn->addWidget(new OnboardingImage(QStringLiteral("assets/images/courses/drum-head-big.png"), OnboardingImage::Fit::contain,
        Qt::AlignTop | Qt::AlignHCenter, header));
    OnboardingSheetWidget::Options sheetOptions;
    sheetOptions.media = header;
    sheetOptions.content = content;
    frame = new OnboardingSheetWidget(sheetOptions, this);

    // Above it, the inner navigator for the sign-up page; it lets taps through while it is not in use.
    layer = new QWidget(this);
    layer->setObjectName(QStringLiteral("innerNavigatorLayer"));
    inner = new Navigator(layer);
    auto* first = new QWidget();
    // innerStackChanged() recognises the navigator's empty state by this name, so the first page
    // has to carry it.
    first->setObjectName(innerRootName);
    inner->push(new PageRoute(first, true));
    connect(inner, &Navigator::stackChanged, this, &TutorialCreateAccountScreen::innerStackChanged);
    // The first push happened before the signal was connected, so the idle state is set by hand.
    setActive(false);
}

// A check passed to the constructor takes precedence over the shared user model. Without one, a
// missing model or user counts as not verified.
bool TutorialCreateAccountScreen::verified() const
{
    if (verifiedUser)
        return verifiedUser();
    const UserModel* user = SharedModels::find<UserModel>();
    return user != nullptr && user->user() && user->user()->verified == 1;
}

void TutorialCreateAccountScreen::setActive(bool on)
{
    active = on;
    // The attribute covers the layer's children too, so while it is set clicks reach the sheet's
    // buttons underneath.
    layer->setAttribute(Qt::WA_TransparentForMouseEvents, !on);
}

void TutorialCreateAccountScreen::innerStackChanged()
{
    const Route* top = inner->current();
    if (top != nullptr && top->page() != nullptr && top->page()->objectName() == innerRootName)
        setActive(false);
}

// Runs on after the button's handler has returned, up to the sign-up page's closing. Giving up
// there, or closing this screen meanwhile, ends it without further navigation.
QCoro::Task<> TutorialCreateAccountScreen::createAccount()
{
    QPointer<QWidget> self(this);
    // Comes before the push, or the new page would ignore clicks. Nothing here switches it off
    // again; the change of the inner stack does that.
    setActive(true);
    PushOptions options;
    options.showModal = true;
    // The sign-up page may hand over to the log-in page: the verified user is asked for once that one closes.
    options.followReplacements = true;
    QWidget* context = inner != nullptr ? static_cast<QWidget*>(inner) : this;
    co_await TambrixNavigator::push(context, new CreateAccountScreen(this), options);
    // The guarded pointer is tested first, and the test stops there if the screen is gone, since
    // verified() reads its members.
    if (!PageLife::isShown(self) || !verified())
        co_return;
    PushOptions replace;
    replace.showModal = true;
    replace.replace = true;
    replace.crossDissolve = true;
    // Pushed from this screen, not from the inner navigator, so that the whole screen is replaced.
    // The new page gets this screen's parent, because a child of this screen would be destroyed
    // along with it.
    co_await TambrixNavigator::push(this, new ConnectDeviceScreen(parentWidget()), replace);
}

void TutorialCreateAccountScreen::discardProgress()
{
    PageLife::close(this);
}

// The sheet fills the screen; the layer is centred and capped at innerWidth by innerHeight. On a
// narrower screen it takes the full width and its left offset becomes 0.
void TutorialCreateAccountScreen::resizeEvent(QResizeEvent*)
{
    frame->setGeometry(rect());
    const int w = std::min(innerWidth, width());
    const int h = std::min(innerHeight, height());
    layer->setGeometry((width() - w) / 2, (height() - h) / 2, w, h);
    // Needs the layer's new geometry from the line before.
    inner->setGeometry(layer->rect());
    QPainterPath corners;
    corners.addRoundedRect(QRectF(layer->rect()), innerRadius, innerRadius);
    // The mask clips the pages inside the layer to rounded corners as well. It doesn't grow with
    // the widget, so it is rebuilt at each resize.
    layer->setMask(QRegion(corners.toFillPolygon().toPolygon()));
}
