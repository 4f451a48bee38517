/*
 * Shows one profile record and turns presses into calls on the social graph. The constructor
 * builds the fixed parts and connects the graph's changed signal to refresh, which copies the
 * record's current fields into the labels, picture and button. press works out the action from the
 * same record and hands it to the graph without waiting, so the row does not edit the record
 * itself.
 */
#include "FollowItemWidget.h"

#include "ProfilePictureWidget.h"
#include "models/enums/ButtonAction.h"
#include "models/provider/FollowModel.h"
#include "screens/profile/ProfilePagePresenter.h"
#include "screens/profile/ProfileScreenHooks.h"
#include "utils/LocalizationRefresh.h"
#include "utils/painters/DeclinePainter.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The row's left part: one press area over the picture and the texts.
class RowTapArea : public QAbstractButton
{
public:
    using QAbstractButton::QAbstractButton;

protected:
    // Empty because the picture and labels are child widgets and paint themselves; QAbstractButton
    // leaves paintEvent pure virtual, so an override is needed even to draw nothing.
    void paintEvent(QPaintEvent*) override {}
};

// The decline control: a 24-point round button in the secondary follow look with the cross in its
// centred 22 by 22 point area.
class DeclineButton : public QAbstractButton
{
public:
    explicit DeclineButton(QWidget* parent) : QAbstractButton(parent)
    {
        setFixedSize(FollowItemWidget::declineSize, FollowItemWidget::declineSize);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const TambrixButton::StyleRow& look = TambrixButton::styleRow(static_cast<int>(TambrixButtonStyle::secondaryFollow));
        painter.setPen(QPen(Theme::accentBlue, 1));
        painter.setBrush(look.background);
        // Half a point in on each side keeps the 1-point outline, which is centred on the path,
        // inside the 24-point widget.
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        // (24 - 22) / 2 = 1 centres the cross's area.
        painter.translate(1, 1);
        DeclinePainter().paint(painter, QSizeF(22, 22));
    }
};

// Awaits the action and ends its std::exception errors here, so a caller can drop the returned
// task: QCoro starts a task at once and lets it run on without its handle. The action is taken by
// value and so lives as long as this coroutine needs it.
QCoro::Task<> quietly(QCoro::Task<std::shared_ptr<ProfileUser>> action)
{
    try
    {
        co_await std::move(action);
    }
    catch (const std::exception& error)
    {
        // The local change stays and no message is shown.
        qDebug() << "A relation action failed:" << error.what();
    }
}

} // namespace

// The model is kept by reference and must outlive the row. The profile is shared and must not be
// null, since it is read without a check.
FollowItemWidget::FollowItemWidget(FollowModel& model, std::shared_ptr<ProfileUser> profile, bool requestRow, QWidget* parent)
    : QWidget(parent), graph(model), person(std::move(profile)), request(requestRow)
{
    setObjectName(QStringLiteral("followItem"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);

    tapArea = new RowTapArea(this);
    tapArea->setObjectName(QStringLiteral("followItemOpen"));
    tapArea->setCursor(Qt::PointingHandCursor);
    auto* left = new QHBoxLayout(tapArea);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(12);
    const QString id = person->id.value_or(QStringLiteral("0"));
    avatar = new ProfilePictureWidget({ .imageUrl = person->profileThumbnailUrl, .radius = pictureRadius,
                                        .heroTag = QStringLiteral("follow") + id, .enlargeOnTap = false },
                                      tapArea);
    left->addWidget(avatar);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addStretch(1);
    name = new QLabel(tapArea);
    name->setObjectName(QStringLiteral("followItemName"));
    name->setTextFormat(Qt::PlainText);
    name->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    texts->addWidget(name);
    location = new QLabel(tapArea);
    location->setObjectName(QStringLiteral("followItemLocation"));
    location->setTextFormat(Qt::PlainText);
    location->setFont(Theme::text(Theme::TextRole::bodySmall).font());
    texts->addWidget(location);
    texts->addStretch(1);
    left->addLayout(texts, 1);
    row->addWidget(tapArea, 1);
    connect(tapArea, &QAbstractButton::clicked, this, [this] { ProfileScreenHooks::shared().openProfile(this, person); });

    // On the signed-in user's own row relation keeps its null default, so refresh has to test it
    // before use.
    if (!ProfileUser::isSet(person->me))
    {
        relation = new TambrixButton({ .style = TambrixButtonStyle::primaryFollow, .size = TambrixButtonSize::thin,
                                         .onPressed = [this] { press(false); } },
                                     this);
        relation->setObjectName(QStringLiteral("followItemRelation"));
        row->addWidget(relation);
    }
    if (request)
    {
        row->addSpacing(8 - row->spacing());
        auto* cross = new DeclineButton(this);
        cross->setObjectName(QStringLiteral("followItemDecline"));
        connect(cross, &QAbstractButton::clicked, this, [this] { press(true); });
        decline = cross;
        row->addWidget(cross);
    }

    connect(&graph, &FollowModel::changed, this, &FollowItemWidget::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
    refresh();
}

void FollowItemWidget::refresh()
{
    name->setText(person->name.value_or(QString()));
    location->setText(person->location.value_or(QString()));
    // Visibility follows whether a location is set, not whether it has text. With the label
    // hidden, the stretches above and below keep the name centred.
    location->setVisible(person->location.has_value());
    avatar->setImageUrl(person->profileThumbnailUrl);
    avatar->setOverlay(ProfilePagePresenter::overlayOf(*person));
    // The button's title needs the localizations, so the button is left as it is until they are
    // available; the fields above do not depend on them.
    if (relation && LocalizationRefresh::available(this))
    {
        const ButtonAction state = ButtonActionContent::of(*person, request);
        relation->setTitle(ButtonActionContent::title(state, localizations()));
        relation->setButtonStyle(ButtonActionContent::usesPrimaryButton(state) ? TambrixButtonStyle::primaryFollow
                                                                              : TambrixButtonStyle::secondaryFollow);
    }
}

void FollowItemWidget::press(bool declined)
{
    // The relation button's action is worked out from the record at the moment of the press, with
    // the same call refresh uses for the title, rather than remembered from the last refresh.
    const ButtonAction state = declined ? ButtonAction::rejectRequest : ButtonActionContent::of(*person, request);
    quietly(graph.handleButtonAction(person, state));
}
