#pragma once

#include <QCoroTask>

// Awaits a request that a page fires without waiting for its result: a failure is logged with the subject
// (a literal: "A follow list", "The search", ...) and swallowed, because the page already shows what it has.
QCoro::Task<> quietly(QCoro::Task<> request, const char* subject);
