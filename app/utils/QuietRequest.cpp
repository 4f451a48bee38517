/*
 * Awaits the request inside a try block, so a std::exception ends in the debug log.
 */
#include "QuietRequest.h"

#include <QDebug>

#include <exception>

QCoro::Task<> quietly(QCoro::Task<> request, const char* subject)
{
    try
    {
        co_await std::move(request);
    }
    catch (const std::exception& error)
    {
        qDebug().noquote() << subject << "did not load:" << error.what();
    }
}
