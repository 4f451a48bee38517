#pragma once

#include "models/enums/FormValidationState.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>

// The error with which every API operation fails: the server's code, or "network-issue" when no response
// arrived. Thrown as an exception out of the operations' tasks.
class ErrorResponse : public std::exception
{
public:
    static inline const QString networkIssueCode = QStringLiteral("network-issue");

    explicit ErrorResponse(QString message);

    // Reads an error body {"message": text, "status": integer, "id"?: text}; a JsonFormatError otherwise.
    static ErrorResponse fromJson(const nlohmann::ordered_json& json);
    static ErrorResponse networkIssue() { return ErrorResponse(networkIssueCode); }

    const QString& message() const { return code; }
    // The form state of the code, none for a code the table does not know (exact text comparison).
    std::optional<FormValidationState> state() const;

    const char* what() const noexcept override { return text.c_str(); }

private:
    QString code;
    std::string text;
};
