#pragma once

#include "FormValidationState.h"

#include <QString>

class AppLocalizations;

// The message a form shows for each state.
namespace FormValidationStateExtension {

// In the current interface language; the classroom states carry fixed English texts, and a state without a
// text of its own gives the generic one.
QString userMessage(FormValidationState state);
QString userMessage(FormValidationState state, const AppLocalizations& texts);

} // namespace FormValidationStateExtension
