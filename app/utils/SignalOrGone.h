#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <coroutine>

// Waits for the next emission of a signal (its arguments unread), or the sender's destruction, whichever comes
// first; the result is true when the signal came. Awaiting the signal alone never resumes a coroutine whose
// sender is destroyed first, which leaves its frame, and everything waiting on it, behind for good.
// The coroutine resumes from the event loop, never inside the emission or the sender's destructor.
// Keep the result in a named value (this compiler mishandles a co_await inside a condition):
//     SignalOrGone ended(model, &Model::loadEnded);
//     const bool came = co_await ended.wait();
template <typename Sender, typename Signal>
class SignalOrGone
{
public:
    SignalOrGone(Sender* sender, Signal signal) : sender(sender), signal(signal) {}
    SignalOrGone(const SignalOrGone&) = delete;
    SignalOrGone& operator=(const SignalOrGone&) = delete;
    ~SignalOrGone()
    {
        QObject::disconnect(fired);
        QObject::disconnect(gone);
    }

    struct Awaiter
    {
        SignalOrGone* waiting;

        bool await_ready() const noexcept { return waiting->sender.isNull(); }
        void await_suspend(std::coroutine_handle<> handle) const { waiting->suspend(handle); }
        bool await_resume() const noexcept { return waiting->came; }
    };
    Awaiter wait() { return Awaiter { this }; }

private:
    void suspend(std::coroutine_handle<> handle)
    {
        QObject* context = QCoreApplication::instance();
        fired = QObject::connect(sender.data(), signal, context, [this, handle] { resumeLater(handle, true); });
        gone = QObject::connect(sender.data(), &QObject::destroyed, context,
                                [this, handle] { resumeLater(handle, false); });
    }
    void resumeLater(std::coroutine_handle<> handle, bool signalled)
    {
        QObject::disconnect(fired);
        QObject::disconnect(gone);
        came = signalled;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    }

    QPointer<Sender> sender;
    Signal signal;
    QMetaObject::Connection fired;
    QMetaObject::Connection gone;
    bool came = false;
};

template <typename Sender, typename Signal> SignalOrGone(Sender*, Signal) -> SignalOrGone<Sender, Signal>;
