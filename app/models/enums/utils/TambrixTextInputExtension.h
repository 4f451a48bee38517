#pragma once

#include "TambrixTextInput.h"
#include "models/enums/FormValidationState.h"

#include <QString>
#include <QStringList>

#include <optional>

// The rules every account form applies to what was typed, one set per input kind.
namespace TambrixTextInputExtension {

inline constexpr int nameMaxLength = 50;
inline constexpr int usernameMaxLength = 20;
inline constexpr int passwordMinLength = 8;

// The problem with the text, or none when it is acceptable. No text at all is a missing field; otherwise the
// rules run on the text without its leading and trailing white space, lengths in UTF-16 units.
std::optional<FormValidationState> validator(TambrixTextInput kind, const std::optional<QString>& text);
// The message the text field shows under itself, or none.
std::optional<QString> validatorString(TambrixTextInput kind, const std::optional<QString>& text);
QStringList autofillHints(TambrixTextInput kind);

// Leading and trailing white space as the forms count it (line terminators, Unicode spaces and the byte
// order mark) removed.
QString trimmed(const QString& text);

} // namespace TambrixTextInputExtension
