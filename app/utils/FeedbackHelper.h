#pragma once

class QWidget;

// The support, account-portal and set-up pages, opened in the system's web browser; each tapped event goes
// out first, without waiting, then the page opens. None reports a page that failed to open.
namespace FeedbackHelper {

// The website's contact page, in the shown language.
void sendGenericSupportEmail(const QWidget* context);
// The account portal's sign-in page.
void openWebsite();
// The page on connecting drums, in the shown language; no event.
void openSetupPage(const QWidget* context);

} // namespace FeedbackHelper
