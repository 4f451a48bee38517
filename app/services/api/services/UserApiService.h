#pragma once

#include "models/requests/DrumKitUserUpdateRequest.h"
#include "models/requests/FeedbackRequest.h"
#include "models/requests/SurveyRequest.h"
#include "models/requests/UpdateUserRequest.h"

#include <QCoroTask>
#include <nlohmann/json.hpp>

class UserSession;

// The signed-in user's own record on the server. Every successful user call ends in the user store, which
// writes the row and refreshes the user model; the stored user comes back as its JSON map.
class UserApiService
{
public:
    static constexpr std::chrono::milliseconds userFetchDelay { 1000 };

    static QCoro::Task<nlohmann::ordered_json> getUser(UserSession& session);
    // The user's record as the server sends it, not stored.
    static QCoro::Task<nlohmann::ordered_json> fetchUser();
    // The user, then the courses and tooltips.
    static QCoro::Task<> fetchAllData(UserSession& session);
    static QCoro::Task<nlohmann::ordered_json> updateUser(UserSession& session, UpdateUserRequest request);
    // Queued offline when no response arrives; the answer is used only with status 200.
    static QCoro::Task<> updateUserDrumKit(UserSession& session, DrumKitUserUpdateRequest request);
    static QCoro::Task<> uploadPhoto(UserSession& session, QByteArray jpeg);
    static QCoro::Task<> removePhoto(UserSession& session);
    // No error guard: the HTTP client's error reaches the caller as it is.
    static QCoro::Task<> sendFeedback(FeedbackRequest request);
    static QCoro::Task<bool> sendSurvey(SurveyRequest request);
};
