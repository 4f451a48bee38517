#include "ProfileInfoRow.h"

#include "models/enums/ButtonAction.h"
#include "models/provider/FollowModel.h"
#include "screens/profile/ProfilePagePresenter.h"
#include "screens/profile/ProfileScreenHooks.h"
#include "utils/styles/Theme.h"
#include "widgets/dialogs/ProfileDialog.h"
#include "widgets/elements/TambrixButton.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

namespace {

QPushButton* countButton(QWidget* parent, const QString& name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    QFont font = Theme::text(Theme::TextRole::bodyMedium).heavier().font();
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("QPushButton { color: #007FD5; border: none; background: transparent; padding: 0; }"));
    return button;
}

} // namespace

ProfileInfoRow::ProfileInfoRow(FollowModel& model, Changed changed, QWidget* parent)
    : QWidget(parent), graph(model), onChanged(std::move(changed))
{
    setObjectName(QStringLiteral("profileInfoRow"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    relation = new TambrixButton({ .style = TambrixButtonStyle::secondary, .size = TambrixButtonSize::verySmallWithPadding,
                                     .onPressed = [this] { pressRelation(); } },
                                 this);
    relation->setObjectName(QStringLiteral("relationButton"));
    row->addWidget(relation);
    overflow = new TambrixButton({ .style = TambrixButtonStyle::secondary, .size = TambrixButtonSize::verySmallWithPadding,
                                     .title = QStringLiteral("\u2022\u2022\u2022"), .onPressed = [this] { openSheet(); } },
                                 this);
    overflow->setObjectName(QStringLiteral("overflowButton"));
    row->addWidget(overflow);
    row->addStretch(1);
    followingCount = countButton(this, QStringLiteral("followingCount"));
    connect(followingCount, &QPushButton::clicked, this, [this] { openList(true); });
    row->addWidget(followingCount);
    row->addSpacing(10);
    followersCount = countButton(this, QStringLiteral("followersCount"));
    connect(followersCount, &QPushButton::clicked, this, [this] { openList(false); });
    row->addWidget(followersCount);
}

void ProfileInfoRow::update(const ProfilePagePresenter& presenter)
{
    profile = presenter.profile();
    me = presenter.isMe();
    const AppLocalizations& texts = localizations();
    if (me)
    {
        relation->setTitle(texts.editProfileTitle());
        relation->setButtonStyle(TambrixButtonStyle::secondary);
    }
    else if (profile)
    {
        const ButtonAction state = ButtonActionContent::of(*profile);
        relation->setTitle(ButtonActionContent::title(state, texts));
        relation->setButtonStyle(ButtonActionContent::usesPrimaryButton(state) ? TambrixButtonStyle::primary
                                                                              : TambrixButtonStyle::secondary);
    }
    overflow->setVisible(profile && !me);
    const QLocale locale(QString::fromLatin1(texts.languageCode()));
    followingCount->setText(texts.followingCountTitle(presenter.followingCount(graph, locale)));
    followersCount->setText(texts.followersCountTitle(presenter.followersCount(graph, locale)));
}

void ProfileInfoRow::pressRelation()
{
    if (me)
    {
        ProfileScreenHooks::shared().openEditProfile(this);
        return;
    }
    if (!profile)
        return;
    [](QPointer<ProfileInfoRow> self, std::shared_ptr<ProfileUser> person) -> QCoro::Task<> {
        FollowModel& graph = self->graph;
        const ButtonAction state = ButtonActionContent::of(*person);
        std::shared_ptr<ProfileUser> changed;
        try
        {
            changed = co_await graph.handleButtonAction(person, state);
        }
        catch (const std::exception&)
        {
            changed = person; // the local change stays; no message
        }
        if (self && self->onChanged)
            self->onChanged(changed);
    }(this, profile);
}

void ProfileInfoRow::openSheet()
{
    if (!profile || me)
        return;
    ProfileDialog::Inputs inputs;
    inputs.name = profile->name.value_or(profile->username.value_or(QString()));
    inputs.entries = [person = profile] { return person->dialogActions(); };
    inputs.followModel = &graph;
    inputs.handle = [graph = &graph, person = profile](ProfileDialogAction action) { graph->handleButtonDialogAction(person, action); };
    inputs.report = [self = QPointer<ProfileInfoRow>(this)] {
        if (self)
            ProfileScreenHooks::shared().openContact(self);
    };
    ProfileDialog::show(this, std::move(inputs));
}

void ProfileInfoRow::openList(bool isFollowing)
{
    ProfileScreenHooks::shared().openFollowList(this, profile, isFollowing, false);
}
