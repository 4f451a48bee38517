#pragma once

#include "AppTestSupport.h"

#include <QCoroTask>
#include <QString>

#include <exception>
#include <optional>

namespace tambrix::test {

// Runs a task to its end on the event loop: none when it succeeded, otherwise its error's message.
inline std::optional<QString> failureOf(QCoro::Task<> task)
{
    bool done = false;
    std::optional<QString> failure;
    auto observe = [](QCoro::Task<> observed, bool& finished, std::optional<QString>& error) -> QCoro::Task<> {
        try
        {
            co_await std::move(observed);
        }
        catch (const std::exception& thrown)
        {
            error = QString::fromUtf8(thrown.what());
        }
        finished = true;
    };
    auto running = observe(std::move(task), done, failure);
    runEventLoopUntil([&done] { return done; });
    return failure;
}

} // namespace tambrix::test
