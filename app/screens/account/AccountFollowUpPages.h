#pragma once

#include <QWidget>

#include <functional>

// The page that follows the creation of an account belongs to the settings pages; until they fill this
// hook a plain labelled page stands in for it. Given the page to return to and the flag of the caller.
namespace AccountFollowUpPages {

using CommunityUpdateFactory = std::function<QWidget*(QWidget* returnTo, bool flag)>;

CommunityUpdateFactory& communityUpdateScreen3();

} // namespace AccountFollowUpPages
