/*
 * Builds the profile page once and then updates it in place, except for the cards, which are
 * thrown away and rebuilt on each full refresh. Data comes in through fetchProfile(), which
 * replaces the own record and then starts fetchActivity(), which writes into the record on
 * display. Both end in refresh(), as do changes of the follow model, the user model and the
 * language. What to show is asked from a new ProfilePagePresenter each time, so no decision is
 * cached between refreshes.
 */
#include "ProfileScreen.h"

#include "ProfileListScreen.h"
#include "ProfileScreenHooks.h"
#include "models/classes/CatalogueCountryTable.h"
#include "models/provider/FollowModel.h"
#include "models/provider/Providers.h"
#include "models/provider/UserModel.h"
#include "screens/courses/CoursePageHooks.h"
#include "utils/LocalizationRefresh.h"
#include "utils/images/AssetPath.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/profile/ProfileAchievementCard.h"
#include "widgets/profile/ProfileActivityCard.h"
#include "widgets/profile/ProfileCreationCard.h"
#include "widgets/profile/ProfileInfoRow.h"
#include "widgets/profile/ProfileInvitedCard.h"
#include "widgets/profile/ProfilePictureWidget.h"
#include "widgets/profile/ProfileStudentCard.h"
#include "widgets/profile/ProfileTeacherCard.h"
#include "widgets/profile/ProfileTabImage.h"
#include "widgets/tab_bar/TabBarWidget.h"

#include <QDebug>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Half opacity and no input: what stands for a profile that is not there.
void dim(QWidget* widget, bool dimmed)
{
    // The attribute also keeps mouse events from the child widgets, so buttons inside a dimmed
    // card do not react.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, dimmed);
    if (dimmed)
    {
        // The widget owns its effect and deletes the previous one when a new one or null is set,
        // so repeated calls leave nothing behind.
        auto* effect = new QGraphicsOpacityEffect(widget);
        effect->setOpacity(0.5);
        widget->setGraphicsEffect(effect);
    }
    else
        widget->setGraphicsEffect(nullptr);
}

QToolButton* barButton(QWidget* parent, const QString& name, const QString& asset)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(QIcon(AssetPath::pixmap(asset, parent->devicePixelRatioF())));
    button->setIconSize(QSize(26, 26));
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    return button;
}

} // namespace

// ownPage is read from the member given, not from the parameter, which has been moved from by
// then. This works because given is declared before ownPage in the class; swapping the two
// declarations would read it before it is initialised.
ProfileScreen::ProfileScreen(UserModel& userModel, FollowModel& model, std::shared_ptr<ProfileUser> profile, QWidget* parent)
    : QWidget(parent), user(userModel), graph(model), given(std::move(profile)), ownPage(!given)
{
    setObjectName(QStringLiteral("profileScreen"));
    // The own page starts with the record the follow model already holds, so it can show something
    // before the fetch returns.
    current = ownPage ? graph.profile() : given;

    auto* trailing = new QWidget;
    auto* trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 0, 0);
    trailingRow->setSpacing(4);
    // Another person's page gets neither button, so notifications and notificationDot stay null
    // there and their users have to check.
    if (ownPage)
    {
        auto* bell = barButton(trailing, QStringLiteral("notificationsButton"), QStringLiteral("assets/images/general/notification-icon.png"));
        notifications = bell;
        connect(bell, &QToolButton::clicked, this, [this] { ProfileScreenHooks::shared().openNotifications(this); });
        notificationDot = new QWidget(bell);
        notificationDot->setObjectName(QStringLiteral("notificationDot"));
        // A child of the bell, so hiding the bell hides the dot too. The radius of 4 is half of
        // the 8 pixel side, which makes the square a circle.
        notificationDot->setGeometry(20, 2, 8, 8);
        notificationDot->setStyleSheet(QStringLiteral("background: #FF7F00; border-radius: 4px;"));
        trailingRow->addWidget(bell);
        auto* settings = barButton(trailing, QStringLiteral("settingsButton"), QStringLiteral("assets/images/general/settings-icon.png"));
        connect(settings, &QToolButton::clicked, this, [this] { ProfileScreenHooks::shared().openSettings(this); });
        trailingRow->addWidget(settings);
    }

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget#qt_scrollarea_viewport > QWidget { background: transparent; }"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    auto* headerRow = new QHBoxLayout;
    headerRow->setSpacing(16);
    header = new ProfilePictureWidget({ .radius = 60, .heroTag = QStringLiteral("profile"), .enlargeOnTap = true }, body);
    headerRow->addWidget(header);
    auto* texts = new QVBoxLayout;
    texts->addStretch(1);
    name = new QLabel(body);
    name->setObjectName(QStringLiteral("profileName"));
    // Names are free text; without this QLabel would guess the format and could render markup in a
    // name.
    name->setTextFormat(Qt::PlainText);
    name->setFont(Theme::text(Theme::TextRole::titleLarge).font());
    texts->addWidget(name);
    location = new QLabel(body);
    location->setObjectName(QStringLiteral("profileLocation"));
    location->setTextFormat(Qt::PlainText);
    location->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    texts->addWidget(location);
    texts->addStretch(1);
    headerRow->addLayout(texts, 1);
    column->addLayout(headerRow);

    // The info row hands back a changed record. On another person's page given must change as
    // well, because refresh() copies it over current and would otherwise bring the old record
    // back.
    info = new ProfileInfoRow(graph, [this](std::shared_ptr<ProfileUser> changed) {
        if (!ownPage)
            given = changed;
        current = changed;
        refresh();
    }, body);
    column->addWidget(info);

    // The cards have their own container so that rebuildCards() can empty its layout without
    // disturbing the header and the info row above it.
    cardArea = new QWidget(body);
    cardArea->setObjectName(QStringLiteral("profileCards"));
    cardColumn = new QVBoxLayout(cardArea);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(16);
    column->addWidget(cardArea);
    column->addStretch(1);
    scroll->setWidget(body);

    frame = new PageScaffold({ .heroTag = QStringLiteral("profile"), .trailing = trailing, .child = scroll }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    connect(&graph, &FollowModel::changed, this, &ProfileScreen::refresh);
    // The first refresh shows the new user state at once, for example a sign-out, and the fetch
    // then brings the matching record.
    if (ownPage)
        connect(&user, &UserModel::changed, this, [this] {
            refresh();
            fetchProfile();
        });
    LocalizationRefresh::install(this, [this] { refresh(); });
    // Comes last because a coroutine runs right away up to its first suspension and may reach
    // refresh(), which uses the widgets created above.
    fetchProfile();
}

void ProfileScreen::install()
{
    TabBarWidget::hooks().makeProfileImage = [](bool active) -> QWidget* { return new ProfileTabImage(Providers::of<UserModel>(), active); };
}

ProfilePagePresenter ProfileScreen::presenter() const
{
    // The own page uses the latest fetched record, another page the one it was given. The result
    // is a snapshot: it keeps the record alive but does not follow later changes of the user.
    return ProfilePagePresenter(ownPage ? current : given, user.user());
}

bool ProfileScreen::showsNotificationDot() const
{
    // isHidden() tells whether a widget was hidden explicitly, so the answer does not depend on
    // the page itself being on screen, as isVisible() would.
    return notificationDot && !notificationDot->isHidden() && notifications && !notifications->isHidden();
}

// Reloads the record on a signed-in own page and goes straight to the activity otherwise. A failed
// reload keeps the current record and still tries the activity.
QCoro::Task<> ProfileScreen::fetchProfile()
{
    QPointer<ProfileScreen> self(this);
    if (ownPage && ProfilePagePresenter::isSignedIn(user.user()))
    {
        try
        {
            FollowModel& model = graph;
            std::shared_ptr<ProfileUser> fetched = co_await model.fetchProfile();
            // The page may have been destroyed during the wait, so no member may be used before
            // this check.
            if (!self)
                co_return;
            current = fetched;
            refresh();
        }
        catch (const std::exception& error)
        {
            qDebug() << "The own profile did not load:" << error.what();
            if (!self)
                co_return;
        }
    }
    fetchActivity();
}

// Loads the activity into the displayed record and refreshes. Without a record or an id nothing is
// requested, and on failure the record keeps the activity it had.
QCoro::Task<> ProfileScreen::fetchActivity()
{
    QPointer<ProfileScreen> self(this);
    // Holding the record here keeps it alive across the wait. The result goes into this same
    // record even if the page has switched to another one in the meantime.
    const std::shared_ptr<ProfileUser> profile = presenter().profile();
    if (!profile || !profile->id)
        co_return;
    try
    {
        // A copy of the hook, so replacing or resetting the shared hooks during the wait does not
        // destroy the function in use.
        const auto getActivity = ProfileScreenHooks::shared().getProfileActivity;
        profile->activity = co_await getActivity(*profile->id);
    }
    catch (const std::exception& error)
    {
        qDebug() << "The profile's activity did not load:" << error.what();
        co_return;
    }
    if (self)
        self->refresh();
}

void ProfileScreen::refresh()
{
    // For another person's page given is the source; current just mirrors it.
    if (!ownPage)
        current = given;
    const ProfilePagePresenter page = presenter();
    const auto& signedIn = user.user();
    header->setImageUrl(page.pictureUrl(signedIn));
    header->setOverlay(page.overlay());
    name->setText(page.name(signedIn));
    // Null on another person's page. The dot is created together with the bell, so this one check
    // covers both.
    if (notifications)
    {
        notifications->setVisible(page.signedIn());
        notificationDot->setVisible(user.notificationBubble());
    }
    // Everything below needs translated texts. Until they are available the picture, name and bell
    // are already right, while title, location and cards wait for a later refresh.
    if (!LocalizationRefresh::available(this))
        return;
    // Country names in the window's language, as Edit Profile and the location editor show them.
    const auto place = page.location(signedIn, CatalogueCountryTable(localizations()));
    // Without a place the label is hidden, not just emptied, so it takes no room under the name.
    location->setText(place.value_or(QString()));
    location->setVisible(place.has_value());
    frame->setTitle(page.isMe() ? localizations().youTitle() : localizations().friendsTitle());
    info->update(page);
    // Without a record the info row stays in place but is dimmed; the effect is removed again once
    // a record is there.
    dim(info, !page.profile());
    rebuildCards();
}

// Replaces the whole card column from the current state. The order is the join card or the friend
// search, then the classroom card, the activity and the achievements, or the private box in place
// of those last three.
void ProfileScreen::rebuildCards()
{
    // takeAt() passes ownership of the layout item to the caller, and deleting the item does not
    // delete its widget, so both are released here. A spacing item has no widget, hence the check.
    while (QLayoutItem* item = cardColumn->takeAt(0))
    {
        // Deferred because a rebuild can start from a callback of one of these cards, which must
        // not be destroyed while its own code is still running.
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    const ProfilePagePresenter page = presenter();
    const std::shared_ptr<ProfileUser> profile = page.profile();
    const AppLocalizations& texts = localizations();
    if (!profile)
        cardColumn->addWidget(new ProfileCreationCard(cardArea));
    else if (page.isMe())
    {
        auto* findFriends = new TambrixButton({ .style = TambrixButtonStyle::primary, .size = TambrixButtonSize::regular,
                                                  .title = texts.findFriendsTitle(),
                                                  .child = TambrixButton::titleWithPicture(
                                                      TambrixButtonStyle::primary, texts.findFriendsTitle(),
                                                      QStringLiteral("assets/images/profile/add-friend.png"), QSize(20, 20)),
                                                  .onPressed = [this, profile] {
                                                      // Opens the followers side (isFollowing false) with
                                                      // search switched on. The captured record stays
                                                      // alive as long as the button does.
                                                      ProfileScreenHooks::shared().openFollowList(this, profile, false, true);
                                                  } },
                                              cardArea);
        findFriends->setObjectName(QStringLiteral("findFriends"));
        cardColumn->addWidget(findFriends);
    }

    // Also true without a record, so a signed-out visitor sees the activity and achievement cards
    // dimmed below the join card.
    if (page.showsContent())
    {
        const std::optional<ProfileActivityResponse> activity = profile ? profile->activity : std::nullopt;
        // A card other than none implies a classroom status other than none, which the presenter
        // reads from the record's activity. That is why the teacher and invited cases can
        // dereference activity without a check.
        switch (page.classroomCard())
        {
        case ProfilePagePresenter::ClassroomCard::teacher:
            // The callback reloads just the activity, which holds the students and invitations
            // shown here. It goes through a guarded pointer because the page may be gone when the
            // card calls it.
            cardColumn->addWidget(new ProfileTeacherCard(activity->activeStudents, activity->invitations,
                                                         [self = QPointer<ProfileScreen>(this)] {
                                                             if (self)
                                                                 self->fetchActivity();
                                                         },
                                                         cardArea));
            break;
        case ProfilePagePresenter::ClassroomCard::student:
            cardColumn->addWidget(new ProfileStudentCard(cardArea));
            break;
        case ProfilePagePresenter::ClassroomCard::invited:
            // This callback reloads the profile first; fetchProfile() then goes on to the
            // activity, which decides the classroom card.
            cardColumn->addWidget(new ProfileInvitedCard(activity->teacherName.value_or(QString()),
                                                         [self = QPointer<ProfileScreen>(this)] {
                                                             if (self)
                                                                 self->fetchProfile();
                                                         },
                                                         cardArea));
            break;
        case ProfilePagePresenter::ClassroomCard::none:
            break;
        }
        auto* activityCard = new ProfileActivityCard(profile, cardArea);
        dim(activityCard, !profile);
        cardColumn->addWidget(activityCard);
        auto* achievements = new ProfileAchievementCard(profile, cardArea);
        dim(achievements, !profile);
        cardColumn->addWidget(achievements);
    }
    else
    {
        // Reached just for another person's private profile that the user does not follow, so a
        // record exists here.
        auto* privateBox = new QWidget(cardArea);
        privateBox->setObjectName(QStringLiteral("privateProfile"));
        // The id selector keeps background and rounding on the box; without it the labels inside
        // would take them on too.
        privateBox->setStyleSheet(QStringLiteral("#privateProfile { background: #F8F8F8; border-radius: 20px; }"));
        privateBox->setMinimumHeight(280);
        auto* boxColumn = new QVBoxLayout(privateBox);
        boxColumn->setContentsMargins(24, 24, 24, 24);
        boxColumn->addStretch(1);
        auto* title = new QLabel(texts.visitingProfilePrivateTitle(), privateBox);
        title->setObjectName(QStringLiteral("privateTitle"));
        title->setAlignment(Qt::AlignCenter);
        title->setFont(Theme::text(Theme::TextRole::titleMedium).font());
        boxColumn->addWidget(title);
        auto* description = new QLabel(texts.visitingProfilePrivateDescription(), privateBox);
        description->setAlignment(Qt::AlignCenter);
        description->setWordWrap(true);
        description->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
        boxColumn->addWidget(description);
        auto* icon = new QLabel(privateBox);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(AssetPath::pixmap(QStringLiteral("assets/images/profile/private-big-icon.png"), devicePixelRatioF()));
        boxColumn->addWidget(icon);
        boxColumn->addStretch(1);
        cardColumn->addWidget(privateBox);
    }
    // Extra room at the end of the signed-in user's own page. It is a bare spacing item, which the
    // clearing loop above removes along with the cards.
    if (profile && ProfileUser::isSet(profile->me))
        cardColumn->addSpacing(64);
}
