#pragma once

#include "models/responses/NotificationResponse.h"

#include <QAbstractButton>

class ProfilePictureWidget;
class QLabel;

// One notification as a light rounded card: the picture of the person it is about, its title, and its body
// followed by its age. A press opens that person's page; a notification about nobody does nothing.
class NotificationItemWidget : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr qreal pictureRadius = 20;
    static constexpr int cornerRadius = 20;
    static constexpr int innerSpace = 10;

    NotificationItemWidget(NotificationResponse notification, const QDateTime& now, QWidget* parent = nullptr);

    const NotificationResponse& notification() const { return item; }
    ProfilePictureWidget* picture() const { return avatar; }
    QLabel* titleLabel() const { return title; }
    QLabel* bodyLabel() const { return body; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void open();

    NotificationResponse item;
    ProfilePictureWidget* avatar;
    QLabel* title;
    QLabel* body;
};
