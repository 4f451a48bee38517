#pragma once

#include "models/enums/FormValidationState.h"
#include "models/responses/ErrorResponse.h"

#include <QCoroTask>
#include <QString>
#include "services/analytics/AnalyticsParameters.h"

#include <exception>
#include <optional>

class UserSession;

// What the account pages share around their requests: the application's user session, the platform's
// time zone, and one way of turning a failed request into the banner's state.
namespace AccountRequests {

// Shown for a failure that is not a server error (an answer that cannot be read, say): a state whose message
// is the generic one.
inline constexpr FormValidationState unreadableAnswer = FormValidationState::issuerInvalid;

// The outcome of a request: done, or failed with the state the banner shows (none for a server code that
// has no state: the banner then clears). A failing server (a 5xx answer) is never silent: without a state
// of its own it shows the generic message, so a log-in that met a broken server does not look as if
// nothing had happened.
struct Failure
{
    std::optional<FormValidationState> state;
};

template <typename T>
struct Outcome
{
    std::optional<T> value;
    std::optional<Failure> failure;
    bool ok() const { return !failure.has_value(); }
};

template <>
struct Outcome<void>
{
    std::optional<Failure> failure;
    bool ok() const { return !failure.has_value(); }
};

inline Failure failureOf(std::exception_ptr error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const ErrorResponse& response)
    {
        const std::optional<FormValidationState> state = response.state();
        if (!state && response.isServerFailure())
            return { unreadableAnswer };
        return { state };
    }
    catch (...)
    {
        return { unreadableAnswer };
    }
}

// Callers build their request into a named local and move it in: g++ 12 may destroy a temporary passed by
// value to a coroutine inside a co_await expression twice.
template <typename T>
QCoro::Task<Outcome<T>> attempt(QCoro::Task<T> request)
{
    Outcome<T> outcome;
    std::exception_ptr error;
    try
    {
        outcome.value = co_await std::move(request);
    }
    catch (...)
    {
        error = std::current_exception();
    }
    if (error)
        outcome.failure = failureOf(error);
    co_return outcome;
}

inline QCoro::Task<Outcome<void>> attempt(QCoro::Task<> request)
{
    Outcome<void> outcome;
    std::exception_ptr error;
    try
    {
        co_await std::move(request);
    }
    catch (...)
    {
        error = std::current_exception();
    }
    if (error)
        outcome.failure = failureOf(error);
    co_return outcome;
}

// The session the REST client was given; the account pages run only after the start-up set it.
UserSession& session();
// The platform's name of the local time zone, as the session requests send it.
QCoro::Task<QString> timeZoneName();
// The signed-in user's e-mail, empty when nobody is signed in.
QString signedInEmail();
// Whether the signed-in user's address is confirmed.
bool userIsVerified();
// Account events go to the analytics sink, not awaited.
void logEvent(const QString& name, const AnalyticsParameters& parameters = {});

} // namespace AccountRequests
