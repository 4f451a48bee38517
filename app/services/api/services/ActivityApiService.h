#pragma once

#include "TrackingAnalytics.h"
#include "models/enums/ChapterLevel.h"
#include "models/requests/TrackingSessionRequest.h"
#include "models/responses/ChapterProgressResponse.h"
#include "models/responses/HighscoreEntryResponse.h"
#include "models/responses/TrackingResponse.h"

#include <QCoroTask>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

// The server's practice statistics: session uploads with the achievements they earned, the statistics of a
// period, and a chapter level's progress points, latest and best run and high scores. Nothing is stored.
class ActivityApiService
{
public:
    static inline const QString trackingSessionPath = QStringLiteral("/tracking/play-session");
    static constexpr std::chrono::seconds trackingSilenceLimit { 5 };

    // The analytics event goes out before the request, so a failed upload is counted too.
    static QCoro::Task<std::vector<TrackingSessionResponse>> sendTrackingSession(
        TrackingSessionRequest request, QString deviceText, TrackingAnalytics* analytics);

    struct Period
    {
        QString word; // "days" or "months"
        std::optional<QString> studentId;
        qint64 start = 0; // whole seconds since the epoch
        qint64 end = 0;
        bool detailed = false;
        QString timeZone;
        int startOfWeekDay = 0; // 0 for Sunday
    };
    static QCoro::Task<TrackingResponse> fetchActivityTracking(Period period);
    // The path and query of a statistics request.
    static QString activityTrackingPath(const Period& period);

    static QCoro::Task<std::vector<ChapterProgressResponse>> fetchChapterProgress(int chapterId, ChapterLevel level);
    static QCoro::Task<> clearChapterProgress(int chapterId, ChapterLevel level);
    static QCoro::Task<TrackingChapterResponse> fetchChapterTracking(int chapterId, ChapterLevel level);
    static QCoro::Task<std::vector<HighscoreEntryResponse>> fetchHighscore(int chapterId, ChapterLevel level);
};
