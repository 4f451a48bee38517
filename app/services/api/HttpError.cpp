/*
 * Builds the what() text once, cutting the path at "?": "GET /a?q=1" with status 404 gives "GET /a
 * answered 404".
 */
#include "HttpError.h"

HttpError::HttpError(HttpRequest request, std::optional<HttpResponse> response)
    : failedRequest(std::move(request)), answer(std::move(response))
{
    summary = failedRequest.method.toStdString() + " " + failedRequest.path.section('?', 0, 0).toStdString()
        + (answer ? " answered " + std::to_string(answer->status) : std::string(" got no response"));
}
