/*
 * Turns classroom operations into HTTP requests and their answers into models. The two path
 * helpers build everything below one enrolment, and call sends each request on the authenticated
 * client and hands back JSON. Operations with a result parse that JSON; the others only wait for
 * the call to end. No state is kept between calls and nothing is caught, so failures reach the
 * awaiting caller as exceptions.
 */
#include "ClassroomApiService.h"

#include "services/api/ApiClient.h"
#include "services/api/ApiErrors.h"
#include "services/api/ApiPaths.h"
#include "utils/JsonReader.h"

namespace {

// The id is passed through ApiPaths::segment so that it stays one part of the path; the callers
// append their own endings.
QString enrollment(const QString& enrollmentId)
{
    return "/classroom/self/enrollments/" + ApiPaths::segment(enrollmentId);
}

// Enrolment "e1" and homework 7 give "/classroom/self/enrollments/e1/homework/7".
QString homework(const QString& enrollmentId, qint64 homeworkId)
{
    return enrollment(enrollmentId) + "/homework/" + ApiPaths::segment(homeworkId);
}

} // namespace

// The one way out to the server for this class, so a change here touches every operation.
QCoro::Task<nlohmann::ordered_json> ClassroomApiService::call(HttpRequest request)
{
    const HttpResponse response = co_await ApiErrors::send(ApiClient::instance().authenticatedClient(), std::move(request));
    // An empty body becomes a JSON null instead of being parsed, as empty text is not valid JSON.
    // Operations without a result can therefore be answered with no body at all.
    co_return response.body.isEmpty() ? nlohmann::ordered_json() : response.json();
}

QCoro::Task<std::vector<ShortStudentEnrollmentResponse>> ClassroomApiService::getClassroom()
{
    HttpRequest outgoing = HttpRequest::get("/classroom/self/enrollments");
    const auto json = co_await call(std::move(outgoing));
    co_return JsonReader::list<ShortStudentEnrollmentResponse>(json, "enrollment list", &ShortStudentEnrollmentResponse::fromJson);
}

// The answer is the enrolment in the same short form that getClassroom lists.
QCoro::Task<ShortStudentEnrollmentResponse> ClassroomApiService::inviteStudent(ClassroomInviteRequest request)
{
    HttpRequest outgoing = HttpRequest::post("/classroom/self/invite", request.toJson());
    co_return ShortStudentEnrollmentResponse::fromJson(co_await call(std::move(outgoing)));
}

QCoro::Task<DetailedStudentEnrollmentResponse> ClassroomApiService::getEnrollmentDetails(QString enrollmentId)
{
    HttpRequest outgoing = HttpRequest::get(enrollment(enrollmentId));
    co_return DetailedStudentEnrollmentResponse::fromJson(co_await call(std::move(outgoing)));
}

QCoro::Task<> ClassroomApiService::removeEnrollment(QString enrollmentId)
{
    HttpRequest outgoing = HttpRequest::del(enrollment(enrollmentId));
    co_await call(std::move(outgoing));
}

QCoro::Task<std::vector<HomeworkResponse>> ClassroomApiService::getAllHomework(QString enrollmentId)
{
    HttpRequest outgoing = HttpRequest::get(enrollment(enrollmentId) + "/homework");
    const auto json = co_await call(std::move(outgoing));
    co_return JsonReader::list<HomeworkResponse>(json, "homework list", &HomeworkResponse::fromJson);
}

// Sends no body: the server makes the homework and answers with it. Content is sent separately
// through updateHomework.
QCoro::Task<HomeworkResponse> ClassroomApiService::createHomework(QString enrollmentId)
{
    HttpRequest outgoing = HttpRequest::post(enrollment(enrollmentId) + "/homework");
    co_return HomeworkResponse::fromJson(co_await call(std::move(outgoing)));
}

// The path names the enrolment but no homework, unlike archiving and removing; the rest has to
// come from the request body.
QCoro::Task<> ClassroomApiService::updateHomework(QString enrollmentId, HomeworkRequest request)
{
    HttpRequest outgoing = HttpRequest::put(enrollment(enrollmentId) + "/homework", request.toJson());
    co_await call(std::move(outgoing));
}

// Archiving and removing are both DELETE requests on the same homework; only the last path part,
// "/archive" or "/remove", tells them apart.
QCoro::Task<> ClassroomApiService::archiveHomework(QString enrollmentId, qint64 homeworkId)
{
    HttpRequest outgoing = HttpRequest::del(homework(enrollmentId, homeworkId) + "/archive");
    co_await call(std::move(outgoing));
}

QCoro::Task<> ClassroomApiService::removeHomework(QString enrollmentId, qint64 homeworkId)
{
    HttpRequest outgoing = HttpRequest::del(homework(enrollmentId, homeworkId) + "/remove");
    co_await call(std::move(outgoing));
}

QCoro::Task<QString> ClassroomApiService::postNote(QString enrollmentId, HomeworkNoteRequest request)
{
    HttpRequest outgoing = HttpRequest::post(enrollment(enrollmentId) + "/notes", request.toJson());
    const auto json = co_await call(std::move(outgoing));
    // The answer must be a bare JSON text, the new id. An empty body arrives here as null and is
    // refused too, so the caller does not get an empty id.
    if (!json.is_string())
        throw JsonFormatError("note answer: expected a text");
    // The JSON library holds texts as UTF-8, which is what fromStdString expects.
    co_return QString::fromStdString(json.get<std::string>());
}

// Unlike postNote, this returns the whole created entry, not just its id.
QCoro::Task<ClassroomNoteResponse> ClassroomApiService::postReply(QString enrollmentId, HomeworkNoteRequest request)
{
    HttpRequest outgoing = HttpRequest::post(enrollment(enrollmentId) + "/replies", request.toJson());
    co_return ClassroomNoteResponse::fromJson(co_await call(std::move(outgoing)));
}

// Replies are posted to "/replies" but deleted below "/notes/", by their note id.
QCoro::Task<> ClassroomApiService::removeReply(QString enrollmentId, QString noteId)
{
    HttpRequest outgoing = HttpRequest::del(enrollment(enrollmentId) + "/notes/" + ApiPaths::segment(noteId));
    co_await call(std::move(outgoing));
}

// Takes no enrolment id: the path says "self", and the access token of the authenticated client
// tells the server who asks.
QCoro::Task<std::vector<HomeworkResponse>> ClassroomApiService::getOwnHomework()
{
    HttpRequest outgoing = HttpRequest::get("/classroom/self/homework");
    const auto json = co_await call(std::move(outgoing));
    co_return JsonReader::list<HomeworkResponse>(json, "homework list", &HomeworkResponse::fromJson);
}

QCoro::Task<std::vector<CourseAssignmentResponse>> ClassroomApiService::getAllAvailableAssignments()
{
    HttpRequest outgoing = HttpRequest::get("/classroom/self/assignments");
    const auto json = co_await call(std::move(outgoing));
    co_return JsonReader::list<CourseAssignmentResponse>(json, "assignment list", &CourseAssignmentResponse::fromJson);
}

// No invitation id is sent; as with getOwnHomework, the signed-in user decides which one is meant.
// Accepting is a POST, declining a DELETE.
QCoro::Task<> ClassroomApiService::acceptInvitation()
{
    HttpRequest outgoing = HttpRequest::post("/classroom/self/invitations/accept");
    co_await call(std::move(outgoing));
}

QCoro::Task<> ClassroomApiService::declineInvitation()
{
    HttpRequest outgoing = HttpRequest::del("/classroom/self/invitations/decline");
    co_await call(std::move(outgoing));
}
