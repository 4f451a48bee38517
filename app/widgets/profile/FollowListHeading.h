#pragma once

#include <QString>

class QLabel;
class QWidget;

// The headings of the follow lists: a bold title, with a count in brackets where one is known.
namespace FollowListHeading {

QLabel* make(QWidget* parent);
// "Followers (25)"; the count as given, such as "5+" while more may follow.
QString counted(const QString& title, const QString& count);

} // namespace FollowListHeading
