#pragma once

#include "models/enums/ReviewScreenState.h"
#include "models/requests/FeedbackRequest.h"
#include "utils/Clock.h"
#include "utils/Scheduler.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <optional>

class QWidget;

// The review prompt's state machine: a happy user is sent to the review page, an unhappy one describes the
// problem and the two texts go to the server once. Its events go out as the user moves on.
class ReviewController : public QObject
{
    Q_OBJECT

public:
    static constexpr int sendTimeoutMs = 5000;

    // Value-initialised: an empty member means the process's own.
    struct Services
    {
        // None sends through the user service.
        std::function<QCoro::Task<>(FeedbackRequest)> sendFeedback;
        // Opens the review page and completes once that is handled; none uses the desktop's review prompt.
        std::function<QCoro::Task<>(QWidget* context)> openStorePage;
        Scheduler* scheduler;
        const Clock* clock;
    };

    explicit ReviewController(Services services = Services(), QObject* parent = nullptr);

    ReviewScreenState state() const { return screen; }
    const std::optional<ReviewResponse>& response() const { return chosen; }
    const QString& issueText() const { return issue; }
    const QString& improvementsText() const { return improvements; }
    bool mainEnabled() const;
    // Whether the screen has a "No Thanks" text button.
    bool hasNoThanks() const { return screen == ReviewScreenState::intro || screen == ReviewScreenState::review; }

    void choose(ReviewResponse response);
    void setIssueText(const QString& text);
    void setImprovementsText(const QString& text);
    // The main button; the context is the dialog (the review page opens above it).
    void mainPressed(QWidget* context);
    void noThanks();
    // The back button, or a back request: only the feedback screen goes back (to the review screen).
    void back();
    // The dialog is gone: late answers change nothing.
    void dismiss() { dismissed = true; }

signals:
    void changed();
    void closeRequested();

private:
    void finish();
    QCoro::Task<> sendOnce();
    QCoro::Task<> openStorePageThenFinish(QWidget* context);

    Services services;
    ReviewScreenState screen = ReviewScreenState::intro;
    std::optional<ReviewResponse> chosen;
    QString issue;
    QString improvements;
    qint64 createdMs = 0;
    bool feedbackSent = false;
    bool dismissed = false;
};
