#pragma once

#include <QWidget>

class ProfilePictureWidget;
class UserModel;

// The profile tab's icon: the signed-in user's small picture in a 24-point round frame (link blue when the
// tab is selected, grey otherwise) with the orange dot of unread notifications over its top right corner.
// Both follow the user model.
class ProfileTabImage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int side = 24;
    static constexpr qreal dotSide = 8;
    static inline const QColor activeBorder { 0, 127, 213 };
    static inline const QColor inactiveBorder { 0xFF696969 };
    static inline const QColor dotColour { 0xFFFF7F00 };

    ProfileTabImage(UserModel& user, bool isActive, QWidget* parent = nullptr);

    void refresh();

    bool showsDot() const { return dot; }
    ProfilePictureWidget* picture() const { return image; }
    QColor borderColour() const { return active ? activeBorder : inactiveBorder; }

private:
    UserModel& user;
    bool active;
    bool dot = false;
    ProfilePictureWidget* image;
};
