#include "ClassroomApiService.h"

#include "services/api/ApiClient.h"
#include "services/api/ApiErrors.h"
#include "services/api/ApiPaths.h"
#include "utils/JsonReader.h"

namespace {

QString enrollment(const QString& enrollmentId)
{
    return "/classroom/self/enrollments/" + ApiPaths::segment(enrollmentId);
}

QString homework(const QString& enrollmentId, qint64 homeworkId)
{
    return enrollment(enrollmentId) + "/homework/" + ApiPaths::segment(homeworkId);
}

} // namespace

QCoro::Task<nlohmann::ordered_json> ClassroomApiService::call(HttpRequest request)
{
    const HttpResponse response = co_await ApiErrors::send(ApiClient::instance().authenticatedClient(), std::move(request));
    co_return response.body.isEmpty() ? nlohmann::ordered_json() : response.json();
}

QCoro::Task<std::vector<ShortStudentEnrollmentResponse>> ClassroomApiService::getClassroom()
{
    const auto json = co_await call(HttpRequest::get("/classroom/self/enrollments"));
    co_return JsonReader::list<ShortStudentEnrollmentResponse>(json, "enrollment list", &ShortStudentEnrollmentResponse::fromJson);
}

QCoro::Task<ShortStudentEnrollmentResponse> ClassroomApiService::inviteStudent(ClassroomInviteRequest request)
{
    co_return ShortStudentEnrollmentResponse::fromJson(co_await call(HttpRequest::post("/classroom/self/invite", request.toJson())));
}

QCoro::Task<DetailedStudentEnrollmentResponse> ClassroomApiService::getEnrollmentDetails(QString enrollmentId)
{
    co_return DetailedStudentEnrollmentResponse::fromJson(co_await call(HttpRequest::get(enrollment(enrollmentId))));
}

QCoro::Task<> ClassroomApiService::removeEnrollment(QString enrollmentId)
{
    co_await call(HttpRequest::del(enrollment(enrollmentId)));
}

QCoro::Task<std::vector<HomeworkResponse>> ClassroomApiService::getAllHomework(QString enrollmentId)
{
    const auto json = co_await call(HttpRequest::get(enrollment(enrollmentId) + "/homework"));
    co_return JsonReader::list<HomeworkResponse>(json, "homework list", &HomeworkResponse::fromJson);
}

QCoro::Task<HomeworkResponse> ClassroomApiService::createHomework(QString enrollmentId)
{
    co_return HomeworkResponse::fromJson(co_await call(HttpRequest::post(enrollment(enrollmentId) + "/homework")));
}

QCoro::Task<> ClassroomApiService::updateHomework(QString enrollmentId, HomeworkRequest request)
{
    co_await call(HttpRequest::put(enrollment(enrollmentId) + "/homework", request.toJson()));
}

QCoro::Task<> ClassroomApiService::archiveHomework(QString enrollmentId, qint64 homeworkId)
{
    co_await call(HttpRequest::del(homework(enrollmentId, homeworkId) + "/archive"));
}

QCoro::Task<> ClassroomApiService::removeHomework(QString enrollmentId, qint64 homeworkId)
{
    co_await call(HttpRequest::del(homework(enrollmentId, homeworkId) + "/remove"));
}

QCoro::Task<QString> ClassroomApiService::postNote(QString enrollmentId, HomeworkNoteRequest request)
{
    const auto json = co_await call(HttpRequest::post(enrollment(enrollmentId) + "/notes", request.toJson()));
    if (!json.is_string())
        throw JsonFormatError("note answer: expected a text");
    co_return QString::fromStdString(json.get<std::string>());
}

QCoro::Task<ClassroomNoteResponse> ClassroomApiService::postReply(QString enrollmentId, HomeworkNoteRequest request)
{
    co_return ClassroomNoteResponse::fromJson(co_await call(HttpRequest::post(enrollment(enrollmentId) + "/replies", request.toJson())));
}

QCoro::Task<> ClassroomApiService::removeReply(QString enrollmentId, QString noteId)
{
    co_await call(HttpRequest::del(enrollment(enrollmentId) + "/notes/" + ApiPaths::segment(noteId)));
}

QCoro::Task<std::vector<HomeworkResponse>> ClassroomApiService::getOwnHomework()
{
    const auto json = co_await call(HttpRequest::get("/classroom/self/homework"));
    co_return JsonReader::list<HomeworkResponse>(json, "homework list", &HomeworkResponse::fromJson);
}

QCoro::Task<std::vector<CourseAssignmentResponse>> ClassroomApiService::getAllAvailableAssignments()
{
    const auto json = co_await call(HttpRequest::get("/classroom/self/assignments"));
    co_return JsonReader::list<CourseAssignmentResponse>(json, "assignment list", &CourseAssignmentResponse::fromJson);
}

QCoro::Task<> ClassroomApiService::acceptInvitation()
{
    co_await call(HttpRequest::post("/classroom/self/invitations/accept"));
}

QCoro::Task<> ClassroomApiService::declineInvitation()
{
    co_await call(HttpRequest::del("/classroom/self/invitations/decline"));
}
