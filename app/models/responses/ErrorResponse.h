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

    // The HTTP status is that of the answer, 0 when none arrived.
    explicit ErrorResponse(QString message, int status = 0);

    // Reads an error body {"message": text, "status": integer, "id"?: text}; a JsonFormatError otherwise.
    static ErrorResponse fromJson(const nlohmann::ordered_json& json);
    static ErrorResponse networkIssue() { return ErrorResponse(networkIssueCode); }

    const QString& message() const { return code; }
    int status() const { return httpStatus; }
    // The server failed (a 5xx answer) rather than refused the request.
    bool isServerFailure() const { return httpStatus >= 500; }
    // The form state of the code, none for a code the table does not know (exact text comparison).
    std::optional<FormValidationState> state() const;

    const char* what() const noexcept override { return text.c_str(); }

private:
    QString code;
    int httpStatus = 0;
    std::string text;
};
