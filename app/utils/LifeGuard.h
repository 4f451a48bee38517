#pragma once

#include <memory>

// What a QPointer is to a QObject, for an object that is none: a coroutine of the object takes a `Watch`
// before it awaits, and after the await goes on only while the watch says the object still stands. A reply,
// a timer or a worker's job may end after its owner was destroyed (a sign-out, a rebuilt shell, the exit);
// the coroutine then resumes into a frame whose `this` is gone.
//     const LifeGuard::Watch alive = life.watch();
//     co_await ...;
//     if (!alive)
//         co_return;
// A copy of the owner gets a guard of its own: the watches of the original follow the original alone.
class LifeGuard
{
public:
    class Watch
    {
    public:
        explicit operator bool() const { return *standing; }

    private:
        friend class LifeGuard;
        explicit Watch(std::shared_ptr<const bool> standing) : standing(std::move(standing)) {}
        std::shared_ptr<const bool> standing;
    };

    LifeGuard() = default;
    LifeGuard(const LifeGuard&) : LifeGuard() {}
    LifeGuard& operator=(const LifeGuard&) { return *this; }
    ~LifeGuard() { *standing = false; }

    Watch watch() const { return Watch(standing); }

private:
    std::shared_ptr<bool> standing = std::make_shared<bool>(true);
};
