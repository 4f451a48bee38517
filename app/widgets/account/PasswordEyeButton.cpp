/*
 * Paints an eye picture for the current hiding flag; its own click handler, connected in the
 * constructor, runs before handlers connected later, so those can already read the new state from
 * isHiding().
 */
#include "PasswordEyeButton.h"

#include "utils/images/AssetPath.h"

#include <QPainter>

PasswordEyeButton::PasswordEyeButton(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("passwordEye"));
    setCursor(Qt::PointingHandCursor);
    // Clicking the eye leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { setHiding(!hiding); });
}

void PasswordEyeButton::setHiding(bool hidden)
{
    hiding = hidden;
    update();
}

QString PasswordEyeButton::assetPath() const
{
    return hiding ? QStringLiteral("assets/images/account/password-eye.png")
                  : QStringLiteral("assets/images/account/password-eye-visible.png");
}

void PasswordEyeButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap image = AssetPath::pixmap(assetPath(), devicePixelRatioF());
    // Centres the picture: at the hinted width of 40 it starts at x = 8.
    const QRect target((width() - size) / 2, (height() - size) / 2, size, size);
    painter.drawPixmap(target, image);
}
