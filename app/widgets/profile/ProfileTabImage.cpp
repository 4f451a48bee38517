/*
 * Stacks two children in a fixed square: the picture, and a ring painted over it with the frame
 * and the dot. A change of the user model runs refresh, which stores the dot flag and repaints
 * both, and the ring reads flag and colour back from the tab as it paints.
 */
#include "ProfileTabImage.h"

#include "ProfilePictureWidget.h"
#include "models/provider/UserModel.h"

#include <QPainter>

namespace {

// The frame and the dot, painted over the picture.
class Ring : public QWidget
{
public:
    explicit Ring(ProfileTabImage* tab) : QWidget(tab), tab(tab) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = ProfileTabImage::side;
        const qreal dotSide = ProfileTabImage::dotSide;
        // The pen straddles the rectangle's edge, so the inset of half its 1.5 width keeps the
        // stroke within 0 to 24 across and 4 to 28 down.
        const QRectF frame(0.75, dotSide / 2 + 0.75, side - 1.5, side - 1.5);
        painter.setPen(QPen(tab->borderColour(), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, 22, 22);
        if (tab->showsDot())
        {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ProfileTabImage::dotColour);
            painter.drawEllipse(QRectF(side - dotSide / 2, 0, dotSide, dotSide));
        }
    }

private:
    ProfileTabImage* tab;
};

} // namespace

ProfileTabImage::ProfileTabImage(UserModel& userModel, bool isActive, QWidget* parent)
    : QWidget(parent), user(userModel), active(isActive),
      image(new ProfilePictureWidget({ .radius = side / 2.0, .heroTag = QStringLiteral("profile-tab") }, this))
{
    setObjectName(QStringLiteral("profileTabImage"));
    // Room for the dot, which stands out over the frame's top right corner.
    setFixedSize(side + int(dotSide / 2), side + int(dotSide / 2));
    image->move(0, int(dotSide / 2));
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Created after the picture and therefore stacked above it; a ring made first would be
    // covered.
    auto* ring = new Ring(this);
    ring->setGeometry(rect());
    connect(&user, &UserModel::changed, this, &ProfileTabImage::refresh);
    refresh();
}

void ProfileTabImage::refresh()
{
    const auto& signedIn = user.user();
    image->setImageUrl(signedIn ? signedIn->profileThumbnailUrl : std::nullopt);
    dot = user.notificationBubble();
    // No member points to the ring, so it is reached as a direct child, after the dot flag it
    // reads has been set.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->update();
}
