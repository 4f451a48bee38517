/*
 * Awaits the installed request if there is one, and otherwise a popup holding the review dialog.
 */
#include "StoreReview.h"

#include "navigation/TambrixNavigator.h"
#include "widgets/retention/StoreReviewDialog.h"

namespace {

StoreReview::Request& installed()
{
    static StoreReview::Request request;
    return request;
}

} // namespace

namespace StoreReview {

QCoro::Task<> requestReview(QWidget* context)
{
    // A copy, so the function being awaited stays alive even if install replaces it meanwhile.
    if (const Request request = installed())
    {
        co_await request(context);
        co_return;
    }
    auto* dialog = new StoreReviewDialog(reviewPageAddress());
    co_await TambrixNavigator::showPopup(context, dialog);
}

Request install(Request request)
{
    Request previous = std::move(installed());
    installed() = std::move(request);
    return previous;
}

// An unset or blank variable gives an empty text.
QString reviewPageAddress() { return qEnvironmentVariable("TAMBRIX_REVIEW_PAGE_URL").trimmed(); }

} // namespace StoreReview
