/*
 * Shows how the user relates to a profile and reacts to the row's buttons. update() copies the
 * profile and the own-page flag from the presenter, and the press handlers work from these copies
 * until the next update. A relation press runs through the FollowModel and reports the resulting
 * profile to onChanged; the other presses open pages or the action sheet. Layout is a separate
 * loop: resizing and new texts both lead to fitCounts(), which lets arrange() put the counts
 * beside the buttons or below them.
 */
#include "ProfileInfoRow.h"

#include "models/enums/ButtonAction.h"
#include "models/provider/FollowModel.h"
#include "screens/profile/ProfilePagePresenter.h"
#include "screens/profile/ProfileScreenHooks.h"
#include "utils/styles/Theme.h"
#include "widgets/dialogs/ProfileDialog.h"
#include "widgets/elements/TambrixButton.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

// Makes a flat button that looks like a link; its text comes later from update().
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

// The model is kept by reference, so it must outlive the row.
ProfileInfoRow::ProfileInfoRow(FollowModel& model, Changed changed, QWidget* parent)
    : QWidget(parent), graph(model), onChanged(std::move(changed))
{
    setObjectName(QStringLiteral("profileInfoRow"));
    grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setSizeConstraint(QLayout::SetNoConstraint); // the row may be narrower than its one-line form
    buttons = new QWidget(this);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(8);
    relation = new TambrixButton({ .style = TambrixButtonStyle::secondary, .size = TambrixButtonSize::verySmallWithPadding,
                                     .onPressed = [this] { pressRelation(); } },
                                 buttons);
    relation->setObjectName(QStringLiteral("relationButton"));
    buttonRow->addWidget(relation);
    overflow = new TambrixButton({ .style = TambrixButtonStyle::secondary, .size = TambrixButtonSize::verySmallWithPadding,
                                     .child = TambrixButton::picture(QStringLiteral("assets/images/config/overflow-icon-horizontal.png"),
                                                                     QSize(16, 16)),
                                     .onPressed = [this] { openSheet(); } },
                                 buttons);
    overflow->setObjectName(QStringLiteral("overflowButton"));
    buttonRow->addWidget(overflow);
    counts = new QWidget(this);
    auto* countRow = new QHBoxLayout(counts);
    countRow->setContentsMargins(0, 0, 0, 0);
    countRow->setSpacing(10);
    followingCount = countButton(counts, QStringLiteral("followingCount"));
    connect(followingCount, &QPushButton::clicked, this, [this] { openList(true); });
    countRow->addWidget(followingCount);
    followersCount = countButton(counts, QStringLiteral("followersCount"));
    connect(followersCount, &QPushButton::clicked, this, [this] { openList(false); });
    countRow->addWidget(followersCount);
    arrange(true);
}

void ProfileInfoRow::arrange(bool oneLine)
{
    // countsBeside starts out true, so the constructor's first call asks for what is already
    // recorded; the empty grid shows that nothing has been placed yet. Later calls with an
    // unchanged arrangement end here, which spares a new layout on each resize.
    if (oneLine == countsBeside && grid->count() > 0)
        return;
    countsBeside = oneLine;
    // Both groups leave the grid before they are placed again, so neither is held in two cells.
    // They remain children of the row.
    grid->removeWidget(buttons);
    grid->removeWidget(counts);
    grid->addWidget(buttons, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The counts stand right of the buttons, or under them, right-aligned, where the line is too short for both
    // (long words of some languages).
    if (oneLine)
        grid->addWidget(counts, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    else
        grid->addWidget(counts, 1, 0, 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    // On one line the buttons keep their own width and the counts' column takes the rest. On two
    // lines the columns share the width, and the counts span both.
    grid->setColumnStretch(0, oneLine ? 0 : 1);
    grid->setColumnStretch(1, 1);
}

QSize ProfileInfoRow::minimumSizeHint() const
{
    // The width is that of the wider group, not of both together. With buttons of 150 and counts
    // of 180 it is 180, although one line needs 150 + 8 + 180 = 338; a parent can therefore shrink
    // the row far enough for the counts to move down. The height follows the current arrangement.
    const QSize line = grid->minimumSize();
    return { std::max(buttons->minimumSizeHint().width(), counts->minimumSizeHint().width()), line.height() };
}

void ProfileInfoRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitCounts();
}

void ProfileInfoRow::fitCounts()
{
    // With buttons of 140 and counts of 180 the line needs 140 + 8 + 180 = 328: a row 328 wide
    // keeps one line, one of 327 puts the counts below.
    const int needed = buttons->sizeHint().width() + grid->horizontalSpacing() + counts->sizeHint().width();
    arrange(needed <= width());
}

// This hides QWidget::update(), so a plain repaint of the row has to be requested as
// QWidget::update().
void ProfileInfoRow::update(const ProfilePagePresenter& presenter)
{
    profile = presenter.profile();
    me = presenter.isMe();
    const AppLocalizations& texts = localizations();
    // When the page is another user's and the profile is not there yet, neither branch runs and
    // the button keeps its former title and style.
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
    // Last, because new texts and the overflow button's visibility change the width needed without
    // any resize of the row.
    fitCounts();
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
    // The lambda captures nothing and takes its values as parameters: these are copied into the
    // coroutine's frame, while captures would be gone with the lambda object at the first
    // suspension. The task starts running at once, so self is still valid when the graph is read.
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
        // The row may have been destroyed during the wait; then nobody is told of the change.
        if (self && self->onChanged)
            self->onChanged(changed);
    }(this, profile);
}

void ProfileInfoRow::openSheet()
{
    if (!profile || me)
        return;
    ProfileDialog::Inputs inputs;
    // Falls back from the name to the username, then to an empty string.
    inputs.name = profile->name.value_or(profile->username.value_or(QString()));
    // Passed as a function, so the actions are worked out from the profile when the sheet asks for
    // them, not when it is opened.
    inputs.entries = [person = profile] { return person->dialogActions(); };
    inputs.followModel = &graph;
    // Holds the model and the profile but not the row, so an action can still be carried out after
    // the row is gone. Reporting needs the row as its context and therefore checks a guarded
    // pointer.
    inputs.handle = [graph = &graph, person = profile](ProfileDialogAction action) { graph->handleButtonDialogAction(person, action); };
    inputs.report = [self = QPointer<ProfileInfoRow>(this)] {
        if (self)
            ProfileScreenHooks::shared().openContact(self);
    };
    ProfileDialog::show(this, std::move(inputs));
}

void ProfileInfoRow::openList(bool isFollowing)
{
    // The profile is passed on as it stands, which is null until update() has supplied one.
    ProfileScreenHooks::shared().openFollowList(this, profile, isFollowing, false);
}
