#pragma once

#include <QWidget>

#include <functional>

// A page's answer to the back request: a page that sets one is not closed by it, and its own action runs
// instead (a page that must not be left that way passes an action that does nothing).
namespace PopVeto {

void set(QWidget* page, std::function<void()> ownAction);
void clear(QWidget* page);
bool has(const QWidget* page);
// Runs the page's action and returns true when it has one.
bool runFor(QWidget* page);

} // namespace PopVeto
