#pragma once

#include "ApiTestFixture.h"
#include "FakeHostDownloads.h"
#include "models/responses/ErrorResponse.h"
#include "services/TambrixInteropReceiver.h"
#include "services/TambrixInteropSender.h"
#include "services/api/services/CourseModelUpdates.h"

#include <QString>

#include <memory>
#include <vector>

// Records what the services hand to the courses model.
class RecordingCourseModel : public CourseModelUpdates
{
public:
    void updateCourses(std::vector<Course> list) override
    {
        courses = std::move(list);
        ++courseUpdates;
    }
    void updateTooltips(std::vector<Tooltip> list) override
    {
        tooltips = std::move(list);
        ++tooltipUpdates;
    }
    void notifyListeners() override { ++notifications; }

    std::vector<Course> courses;
    std::vector<Tooltip> tooltips;
    int courseUpdates = 0;
    int tooltipUpdates = 0;
    int notifications = 0;
};

// The REST client fixture with a fresh local database and the host's download on an in-process messenger,
// whose progress reports reach `progress` through the application's receiver.
class CourseApiFixture : public ApiTestFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Answers GET requests to the path once with this JSON body and status 200, in place of the double's.
    void answerOnce(const std::string& path, const nlohmann::ordered_json& body);
    // Arms a fault that drops the connection of every request to the path (no response arrives).
    void dropConnections(const std::string& path);
    // The code of the ErrorResponse the call fails with; empty when it fails otherwise or not at all.
    template <typename Call>
    QString errorCode(Call call)
    {
        try
        {
            call();
        }
        catch (const ErrorResponse& error)
        {
            return error.message();
        }
        catch (...)
        {
        }
        return {};
    }
    // The JSON body of the only request of that method to that path.
    nlohmann::ordered_json onlyBody(const std::string& method, const std::string& path);

    std::unique_ptr<FakeHostDownloads> host;
    std::unique_ptr<TambrixInteropSender> sender;
    std::unique_ptr<TambrixInteropReceiver> receiver;
    std::vector<double> progress;
    RecordingCourseModel model;
};
