/*
 * Keeps a page's back action in a child object, found again by name. Setting replaces the previous
 * holder, and running reports whether one existed.
 */
#include "PopVeto.h"

#include <QObject>

namespace {

// Lives as a child of the page, so the veto goes with it.
class VetoHolder : public QObject
{
public:
    VetoHolder(QObject* page, std::function<void()> action) : QObject(page), action(std::move(action))
    {
        setObjectName(name());
    }
    static QString name() { return QStringLiteral("tambrixPopVeto"); }
    std::function<void()> action;
};

// The class has no Q_OBJECT, so the name, not the type, picks the holder out among the page's
// direct children.
VetoHolder* holderOf(const QWidget* page)
{
    return page == nullptr ? nullptr
                           : page->findChild<VetoHolder*>(VetoHolder::name(), Qt::FindDirectChildrenOnly);
}

} // namespace

namespace PopVeto {

void set(QWidget* page, std::function<void()> ownAction)
{
    clear(page);
    new VetoHolder(page, std::move(ownAction));
}

void clear(QWidget* page) { delete holderOf(page); }

bool has(const QWidget* page) { return holderOf(page) != nullptr; }

bool runFor(QWidget* page)
{
    VetoHolder* holder = holderOf(page);
    if (holder == nullptr)
        return false;
    // An empty action still vetoes; calling it would throw.
    if (holder->action)
        holder->action();
    return true;
}

} // namespace PopVeto
