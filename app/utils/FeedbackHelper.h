#pragma once

class QWidget;

// The web pages that help users set up and talk to us.
namespace FeedbackHelper {

// The set-up page on connecting drums to the computer, in the language shown around the context.
void openSetupPage(const QWidget* context);

} // namespace FeedbackHelper
