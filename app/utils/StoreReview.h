#pragma once

#include <QCoroTask>

#include <functional>

class QWidget;

// Asking the user to review the program. There is no app store here: the desktop form is our own small
// popup that names the program and, when a review page is configured (TAMBRIX_REVIEW_PAGE_URL), opens it in
// the browser. Completes once the popup has closed. Tests install their own.
namespace StoreReview {

using Request = std::function<QCoro::Task<>(QWidget* context)>;

QCoro::Task<> requestReview(QWidget* context);
// Replaces the request (none restores the popup); returns the previous one.
Request install(Request request);
// The configured review page, or an empty text.
QString reviewPageAddress();

} // namespace StoreReview
