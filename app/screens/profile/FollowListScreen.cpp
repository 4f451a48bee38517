/*
 * Builds a page that shows one of two widgets in its body, the segment lists or the search view,
 * and lays a search box over the scaffold's top bar by hand. Two flags drive it: searchMode
 * records the request and fieldShown follows once the delay has passed. The methods that change
 * them then call showBody, which swaps the body widget, and refresh, which updates the controls
 * and texts. Every path ends in placeSearchBox for the geometry, which the widening animation also
 * drives. Typed text goes to the shared FollowModel.
 */
#include "FollowListScreen.h"

#include "models/provider/FollowModel.h"
#include "utils/QuietRequest.h"
#include "utils/LocalizationRefresh.h"
#include "utils/Scheduler.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/profile/FollowWidget.h"
#include "widgets/profile/SearchFollowersWidget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace {


// Width of the search box while only the icon shows. It is also the part of the bar that refresh
// sets aside for the icon when it decides whether the cancel text fits.
constexpr int iconSide = 44;
constexpr int minimumFieldWidth = 120;

} // namespace

// The members are initialised in declaration order, so profile already holds the moved pointer
// when ownLists reads it. ownLists is true without a profile, with an empty me value, or when that
// value is true; only an explicit false makes it false.
FollowListScreen::FollowListScreen(FollowModel& model, std::shared_ptr<ProfileUser> person, bool following, bool startInSearch,
                                   Scheduler* givenScheduler, QWidget* parent)
    : QWidget(parent), graph(model), profile(std::move(person)), isFollowing(following),
      ownLists(!profile || !profile->me || *profile->me), scheduler(givenScheduler ? *givenScheduler : Scheduler::shared())
{
    setObjectName(QStringLiteral("followListScreen"));
    body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    frame = new PageScaffold({ .heroTag = QStringLiteral("profile"), .child = body }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    // Without this branch searchBox, field, cancel, searchIcon and widen all stay null. The other
    // methods therefore test searchBox or field first, and enableSearch does nothing.
    if (profile && ProfileUser::isSet(profile->me))
    {
        // The search control lies over the right end of the bar and widens over all of it in search mode.
        searchBox = new QWidget(frame->topBar());
        searchBox->setObjectName(QStringLiteral("followSearchBox"));
        searchBox->setAutoFillBackground(true);
        QPalette palette = searchBox->palette();
        palette.setColor(QPalette::Window, QColor(0xFFEFEFEF));
        searchBox->setPalette(palette);
        auto* row = new QHBoxLayout(searchBox);
        row->setContentsMargins(8, 4, 8, 4);
        row->setSpacing(8);
        field = new QLineEdit(searchBox);
        field->setObjectName(QStringLiteral("followSearchField"));
        field->setClearButtonEnabled(true);
        field->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
        field->setStyleSheet(QStringLiteral("QLineEdit { background: #F8F8F8; border: none; border-radius: 10px; padding: 4px 10px; }"));
        row->addWidget(field, 1);
        auto* icon = new QToolButton(searchBox);
        icon->setObjectName(QStringLiteral("followSearchButton"));
        icon->setAutoRaise(true);
        icon->setCursor(Qt::PointingHandCursor);
        icon->setIcon(QIcon(AssetPath::pixmap(QStringLiteral("assets/images/general/search-icon.png"), devicePixelRatioF())));
        icon->setIconSize(QSize(26, 26));
        icon->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        connect(icon, &QToolButton::clicked, this, &FollowListScreen::enableSearch);
        searchIcon = icon;
        row->addWidget(icon);
        cancel = new QPushButton(searchBox);
        cancel->setObjectName(QStringLiteral("followSearchCancel"));
        cancel->setFlat(true);
        cancel->setCursor(Qt::PointingHandCursor);
        cancel->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
        cancel->setStyleSheet(QStringLiteral("QPushButton { color: #007FD5; border: none; background: transparent; padding: 0 4px; }"));
        connect(cancel, &QPushButton::clicked, this, &FollowListScreen::cancelSearch);
        row->addWidget(cancel);
        connect(field, &QLineEdit::textEdited, this, &FollowListScreen::textChanged);
        // The clear button empties the text without an edit signal of its own.
        connect(field, &QLineEdit::textChanged, this, [this](const QString& text) {
            // fieldShown keeps this quiet while the field is hidden, so an empty text then starts
            // no search.
            if (text.isEmpty() && fieldShown)
                textChanged(text);
        });
        widen = new QVariantAnimation(this);
        widen->setDuration(widenMs);
        widen->setStartValue(0.0);
        widen->setEndValue(1.0);
        connect(widen, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            widening = value.toReal();
            placeSearchBox();
        });
    }

    LocalizationRefresh::install(this, [this] { refresh(); });
    // Runs before enableSearch so that the body has content during the delay: a page opened in
    // search mode shows the segments until the scheduled step replaces them.
    showBody();
    if (startInSearch)
        enableSearch();
    refresh();
}

void FollowListScreen::enableSearch()
{
    // A second request while one is waiting or running is ignored, as is one on a page without a
    // search box.
    if (searchMode || !searchBox)
        return;
    searchMode = true;
    scheduler.schedule(std::chrono::milliseconds(searchDelayMs), this, [this] {
        // A cancel during the delay has already cleared searchMode, so the scheduled step must not
        // open the field.
        if (!searchMode)
            return;
        // Set before showBody and refresh because both read it. refresh also makes the field
        // visible, still at the icon's width since widening is 0, before the animation starts and
        // the field takes the focus.
        fieldShown = true;
        showBody();
        refresh();
        widen->start();
        field->setFocus();
    });
}

void FollowListScreen::cancelSearch()
{
    if (!searchMode)
        return;
    searchMode = false;
    fieldShown = false;
    // Stopped first, so that no later animation step overwrites the 0 set below. The next search
    // then widens from the icon again.
    widen->stop();
    widening = 0;
    showBody();
    refresh();
}

void FollowListScreen::textChanged(const QString& text)
{
    // The query is stored before the search is started, and listeners are notified after the call.
    // The request is not awaited here; quietly takes it over, so typing goes on while it runs.
    graph.setSearchQuery(text);
    QCoro::Task<> request = graph.searchProfiles();
    quietly(std::move(request), "The search");
    graph.notify();
}

void FollowListScreen::showBody()
{
    auto* bodyColumn = static_cast<QVBoxLayout*>(body->layout());
    // Both flags are needed: during the delay searchMode alone is true and the segments stay.
    const bool wantSearch = searchMode && fieldShown;
    if (wantSearch && !search)
    {
        if (follow)
        {
            // deleteLater keeps the widget alive until control is back in the event loop, so it is
            // hidden at once to keep it from showing beside its replacement. Clearing the pointer
            // keeps the rule that just one of follow and search is set after this method.
            follow->hide();
            follow->deleteLater();
            follow = nullptr;
        }
        search = new SearchFollowersWidget(graph, body);
        bodyColumn->addWidget(search);
    }
    else if (!wantSearch && !follow)
    {
        if (search)
        {
            search->hide();
            search->deleteLater();
            search = nullptr;
        }
        // A new segment view: the segment the page was opened with, its list from page 0.
        const std::optional<QString> userId = !profile || ProfileUser::isSet(profile->me) ? std::nullopt : profile->id;
        // The user id is left empty without a profile or when its me value is set; otherwise the
        // profile's own id is passed.
        follow = new FollowWidget(graph, userId, isFollowing, ownLists, body);
        bodyColumn->addWidget(follow);
    }
}

void FollowListScreen::refresh()
{
    // Visibility and geometry depend only on the flags, so they are updated even when no texts are
    // available yet.
    if (searchBox)
    {
        field->setVisible(fieldShown);
        cancel->setVisible(fieldShown);
        searchIcon->setEnabled(!fieldShown);
        placeSearchBox();
    }
    if (!LocalizationRefresh::available(this))
        return;
    frame->setTitle(fieldShown ? QString() : localizations().friendsTitle());
    if (field)
    {
        field->setPlaceholderText(localizations().searchTitle());
        // The cancel button has its text only if 100 pixels remain beside the icon and the
        // smallest field, which means a bar of at least 264. At 300 wide 136 remain and the text
        // shows; at 250 only 86 remain and it is blank.
        cancel->setText(frame->topBar()->width() - iconSide - minimumFieldWidth >= cancelLabelRoom ? localizations().cancelTitle() : QString());
    }
}

void FollowListScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // No layout manages the search box, so it has to be placed again whenever the page changes
    // size.
    placeSearchBox();
}

void FollowListScreen::placeSearchBox()
{
    if (!searchBox)
        return;
    const QWidget* bar = frame->topBar();
    const int full = bar->width();
    // Interpolates from the icon's width to the whole bar. For a bar of 400, widening 0 gives 44,
    // 0.5 gives 44 + 178 = 222 and 1 gives 400. The left edge is full - width, so the box stays at
    // the right end and grows leftwards.
    const int width = fieldShown ? iconSide + qRound((full - iconSide) * widening) : iconSide;
    searchBox->setGeometry(full - width, 0, width, bar->height());
    searchBox->raise();
    searchBox->show();
}
