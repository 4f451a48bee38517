#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <coroutine>

// Awaits the next emission of a signal (its arguments unread), or the sender's destruction, whichever comes first;
// the result is true when the signal came. Awaiting the signal alone never resumes a coroutine whose sender is
// destroyed first, which leaves its frame, and everything waiting on it, behind for good.
// The coroutine resumes from the event loop, never inside the emission or the sender's destructor.
// Keep it in a named variable, and its result too (this compiler mishandles a temporary awaiter and a co_await
// inside a condition):
//     SignalOrGone ended(model, &Model::loadEnded);
//     const bool came = co_await ended;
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

    bool await_ready() const noexcept { return sender.isNull(); }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        handle = waiting;
        QObject* context = QCoreApplication::instance();
        fired = QObject::connect(sender.data(), signal, context, [this] { resumeLater(true); });
        gone = QObject::connect(sender.data(), &QObject::destroyed, context, [this] { resumeLater(false); });
    }
    bool await_resume() const noexcept { return came; }

private:
    void resumeLater(bool signalled)
    {
        QObject::disconnect(fired);
        QObject::disconnect(gone);
        came = signalled;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [waiting = handle] { waiting.resume(); },
                                  Qt::QueuedConnection);
    }

    QPointer<Sender> sender;
    Signal signal;
    QMetaObject::Connection fired;
    QMetaObject::Connection gone;
    std::coroutine_handle<> handle;
    bool came = false;
};

template <typename Sender, typename Signal> SignalOrGone(Sender*, Signal) -> SignalOrGone<Sender, Signal>;
