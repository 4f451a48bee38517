#pragma once

#include "FormValidationState.h"

#include <QString>

#include <exception>
#include <optional>

class AppLocalizations;

// The message a form shows for each state.
namespace FormValidationStateExtension {

// In the current interface language; the classroom states carry fixed English texts, and a state without a
// text of its own gives the generic one.
QString userMessage(FormValidationState state);
QString userMessage(FormValidationState state, const AppLocalizations& texts);

// What a failure tells the user: `offline` (when given) only when no answer came, the state's own text for
// a server code that has one, the storage text when the local database refused a write, else the generic
// text. A reply that was not one, or a full disk, is never called offline.
QString failureMessage(const std::exception& error, const AppLocalizations& texts, const std::optional<QString>& offline = std::nullopt);

} // namespace FormValidationStateExtension
