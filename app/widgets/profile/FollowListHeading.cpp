/*
 * Gives the follow lists a shared heading font and count format; make leaves the label empty, and
 * the lists set its text on refresh.
 */
#include "FollowListHeading.h"

#include "utils/styles/Theme.h"

#include <QLabel>

namespace FollowListHeading {

QLabel* make(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("followListHeading"));
    label->setFont(Theme::text(Theme::TextRole::titleMedium).font());
    return label;
}

QString counted(const QString& title, const QString& count)
{
    return title + QStringLiteral(" (") + count + QLatin1Char(')');
}

} // namespace FollowListHeading
