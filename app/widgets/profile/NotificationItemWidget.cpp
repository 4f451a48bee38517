/*
 * Shows a notification handed over by value, with its texts and age worked out once in the
 * constructor, so the age does not advance while the widget lives. The whole widget is the button:
 * the labels let the mouse through, and a click reaches open, which hands the person to the
 * profile hooks. paintEvent draws only the card, and the child widgets paint over it.
 */
#include "NotificationItemWidget.h"

#include "ProfilePictureWidget.h"
#include "models/classes/ProfileUser.h"
#include "screens/profile/ProfileScreenHooks.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

NotificationItemWidget::NotificationItemWidget(NotificationResponse notification, const QDateTime& now, QWidget* parent)
    : QAbstractButton(parent), item(std::move(notification))
{
    setObjectName(QStringLiteral("notificationItem"));
    // Uses the same test as open, so the hand appears only where a press leads somewhere.
    setCursor(item.destinationUser ? Qt::PointingHandCursor : Qt::ArrowCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(innerSpace, innerSpace, innerSpace, innerSpace);
    row->setSpacing(10);
    const std::optional<ProfileResponse>& person = item.destinationUser;
    const QString userId = person ? person->userId : QString();
    // The tag holds both the user's and the notification's id, so two notifications about the same
    // person get different tags as long as their ids differ.
    avatar = new ProfilePictureWidget({ .imageUrl = person ? person->profileThumbnailUrl : std::nullopt, .radius = pictureRadius,
                                        .heroTag = QStringLiteral("profile ") + userId + QLatin1Char(' ') + item.id,
                                        .enlargeOnTap = false },
                                      this);
    row->addWidget(avatar, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title = new QLabel(item.title, this);
    title->setObjectName(QStringLiteral("notificationTitle"));
    // Plain text keeps the label from interpreting markup in a title.
    title->setTextFormat(Qt::PlainText);
    title->setWordWrap(true);
    title->setFont(Theme::text(Theme::TextRole::titleSmall).font());
    texts->addWidget(title);
    // The age follows the sentence after a blank ("follows you now 5m").
    body = new QLabel(item.body + QLatin1Char(' ') + item.difference(now), this);
    body->setObjectName(QStringLiteral("notificationBody"));
    body->setTextFormat(Qt::PlainText);
    body->setWordWrap(true);
    body->setFont(Theme::text(Theme::TextRole::bodySmall).font());
    texts->addWidget(body);
    texts->addSpacing(4);
    row->addLayout(texts, 1);
    for (QLabel* label : { title, body })
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(this, &QAbstractButton::clicked, this, &NotificationItemWidget::open);
}

void NotificationItemWidget::open()
{
    // The button stays enabled without a person, so its clicks still arrive here.
    if (!item.destinationUser)
        return;
    // Each press builds a new ProfileUser from the response, so the page's record is not shared
    // with this row.
    ProfileScreenHooks::shared().openProfile(this, std::make_shared<ProfileUser>(ProfileUser::from(*item.destinationUser)));
}

void NotificationItemWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), cornerRadius, cornerRadius);
    painter.fillPath(card, Theme::surface);
}
