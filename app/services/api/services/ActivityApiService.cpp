/*
 * Builds the paths and requests for practice statistics and turns the JSON answers into response
 * models. Each fetch runs the same way: a path helper makes the path, the local send passes the
 * request to the authenticated client, and the answer is parsed once it is there. Nothing is
 * caught here, so a failed request or an unreadable answer reaches the awaiting caller as an
 * exception.
 */
#include "ActivityApiService.h"

#include "services/api/ApiClient.h"
#include "services/api/ApiErrors.h"
#include "services/api/ApiPaths.h"
#include "utils/JsonReader.h"

namespace {

using Json = nlohmann::ordered_json;

// Takes the request by value: the coroutine's frame then owns it while the call is suspended.
QCoro::Task<HttpResponse> send(HttpRequest request)
{
    co_return co_await ApiErrors::send(ApiClient::instance().authenticatedClient(), std::move(request));
}

// The prefix must end in "/", since none is added before the chapter id. The level goes out as its
// enum number, so renumbering ChapterLevel would change the paths.
QString chapterLevelPath(const char* prefix, int chapterId, ChapterLevel level)
{
    return QString::fromLatin1(prefix) + ApiPaths::segment(chapterId) + "/" + ApiPaths::segment(static_cast<int>(level));
}

} // namespace

// The device text goes only into the analytics event, not into the upload. Without analytics the
// upload runs just the same.
QCoro::Task<std::vector<TrackingSessionResponse>> ActivityApiService::sendTrackingSession(
    TrackingSessionRequest request, QString deviceText, TrackingAnalytics* analytics)
{
    if (analytics != nullptr)
        analytics->sendTrackingSession(request.playMode, deviceText);
    HttpRequest outgoing = HttpRequest::post(trackingSessionPath, request.toJson());
    // The run's summary waits for the answer; a silent server is given up soon, the session is kept offline.
    outgoing.silenceLimit = trackingSilenceLimit;
    const HttpResponse response = co_await send(std::move(outgoing));
    co_return JsonReader::list<TrackingSessionResponse>(response.json(), "session answer", &TrackingSessionResponse::fromJson);
}

QString ActivityApiService::activityTrackingPath(const Period& period)
{
    // The student id comes from a server answer: it is kept to one segment.
    const QString base = period.studentId ? "/tracking/student/" + ApiPaths::segment(*period.studentId) + "/" + period.word
                                          : "/tracking/" + period.word;
    // For "days" without a student this gives, say,
    // "/tracking/days?start=100&end=200&detailed=true&timezone=Europe%2FBerlin&startOfWeekDay=1".
    // The zone is percent-encoded because its name may hold "/" or "+", and a bare "+" in a query
    // can be read as a space.
    return base + "?start=" + QString::number(period.start) + "&end=" + QString::number(period.end)
        + "&detailed=" + (period.detailed ? "true" : "false")
        + "&timezone=" + QString::fromLatin1(QUrl::toPercentEncoding(period.timeZone))
        + "&startOfWeekDay=" + QString::number(period.startOfWeekDay);
}

QCoro::Task<TrackingResponse> ActivityApiService::fetchActivityTracking(Period period)
{
    HttpRequest outgoing = HttpRequest::get(activityTrackingPath(period));
    const HttpResponse response = co_await send(std::move(outgoing));
    co_return TrackingResponse::fromJson(response.json());
}

QCoro::Task<std::vector<ChapterProgressResponse>> ActivityApiService::fetchChapterProgress(int chapterId, ChapterLevel level)
{
    HttpRequest outgoing = HttpRequest::get(chapterLevelPath("/tracking/chapter/progress/", chapterId, level));
    const HttpResponse response = co_await send(std::move(outgoing));
    co_return JsonReader::list<ChapterProgressResponse>(response.json(), "progress list", &ChapterProgressResponse::fromJson);
}

// Uses the same path as fetchChapterProgress; only the DELETE method sets them apart. The answer's
// body is not read.
QCoro::Task<> ActivityApiService::clearChapterProgress(int chapterId, ChapterLevel level)
{
    HttpRequest outgoing = HttpRequest::del(chapterLevelPath("/tracking/chapter/progress/", chapterId, level));
    co_await send(std::move(outgoing));
}

QCoro::Task<TrackingChapterResponse> ActivityApiService::fetchChapterTracking(int chapterId, ChapterLevel level)
{
    HttpRequest outgoing = HttpRequest::get(chapterLevelPath("/tracking/chapter/", chapterId, level));
    const HttpResponse response = co_await send(std::move(outgoing));
    co_return TrackingChapterResponse::fromJson(response.json());
}

// The list keeps its own path root, "/highscore/global/", outside "/tracking".
QCoro::Task<std::vector<HighscoreEntryResponse>> ActivityApiService::fetchHighscore(int chapterId, ChapterLevel level)
{
    HttpRequest outgoing = HttpRequest::get(chapterLevelPath("/highscore/global/", chapterId, level));
    const HttpResponse response = co_await send(std::move(outgoing));
    co_return JsonReader::list<HighscoreEntryResponse>(response.json(), "high-score list", &HighscoreEntryResponse::fromJson);
}
