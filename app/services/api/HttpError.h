#pragma once

#include "HttpRequest.h"
#include "HttpResponse.h"

#include <exception>
#include <optional>
#include <string>

// The HTTP client's own error: no response arrived (no connection, time-out, cancellation), or the answer's
// status lies outside 200 to 299. Other errors (format errors, database errors) are never of this type.
class HttpError : public std::exception
{
public:
    HttpError(HttpRequest request, std::optional<HttpResponse> response);

    const HttpRequest& request() const { return failedRequest; }
    const std::optional<HttpResponse>& response() const { return answer; }
    bool hasResponse() const { return answer.has_value(); }
    int status() const { return answer ? answer->status : 0; }

    // Method, path and status only: never headers or bodies, which may carry tokens and passwords.
    const char* what() const noexcept override { return summary.c_str(); }

private:
    HttpRequest failedRequest;
    std::optional<HttpResponse> answer;
    std::string summary;
};
