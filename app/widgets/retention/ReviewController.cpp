/*
 * Moves the prompt from screen to screen and sends the matching analytics events. The owner feeds
 * in choices, texts and button presses, redraws on changed and closes on closeRequested. Two steps
 * are asynchronous, opening the store page and sending the feedback; both check after waiting that
 * the controller still exists and was not dismissed.
 */
#include "ReviewController.h"

#include "services/analytics/RetentionAnalytics.h"
#include "services/api/services/UserApiService.h"
#include "utils/StoreReview.h"

#include <QPointer>

#include <chrono>

ReviewController::ReviewController(Services services, QObject* parent) : QObject(parent), services(std::move(services))
{
    // The parameter has the member's name and has already been moved from, so the member is
    // reached through this.
    if (!this->services.sendFeedback)
        this->services.sendFeedback = [](FeedbackRequest request) { return UserApiService::sendFeedback(std::move(request)); };
    if (!this->services.openStorePage)
        this->services.openStorePage = [](QWidget* context) { return StoreReview::requestReview(context); };
    // The two null tests rely on a value-initialised Services; a plain local declaration would
    // leave these pointers indeterminate.
    if (this->services.scheduler == nullptr)
        this->services.scheduler = &Scheduler::shared();
    if (this->services.clock == nullptr)
        this->services.clock = &Clock::shared();
    createdMs = this->services.clock->elapsedMs();
    // Constructing a controller already counts as showing the prompt.
    RetentionAnalytics::surveyExperiencePresented();
}

// Intro needs a choice and feedback at least one of its two texts, where a single space is enough.
// Loading refuses presses, so a submission cannot be repeated.
bool ReviewController::mainEnabled() const
{
    switch (screen)
    {
    case ReviewScreenState::intro: return chosen.has_value();
    case ReviewScreenState::feedback: return !issue.isEmpty() || !improvements.isEmpty();
    case ReviewScreenState::loading: return false;
    case ReviewScreenState::review:
    case ReviewScreenState::finished: break;
    }
    return true;
}

void ReviewController::choose(ReviewResponse response)
{
    chosen = response;
    emit changed();
}

void ReviewController::setIssueText(const QString& text)
{
    issue = text;
    emit changed();
}

void ReviewController::setImprovementsText(const QString& text)
{
    improvements = text;
    emit changed();
}

void ReviewController::finish()
{
    // Whole seconds, rounded down: 12900 ms count as 12.
    const qint64 seconds = (services.clock->elapsedMs() - createdMs) / 1000;
    RetentionAnalytics::surveyExperienceFinished(seconds);
    emit closeRequested();
}

void ReviewController::mainPressed(QWidget* context)
{
    if (!mainEnabled())
        return;
    if (screen == ReviewScreenState::finished)
    {
        finish();
        return;
    }
    if (screen == ReviewScreenState::review && chosen == ReviewResponse::positive)
    {
        openStorePageThenFinish(context);
        return;
    }
    if (screen == ReviewScreenState::intro)
    {
        if (chosen == ReviewResponse::positive)
            RetentionAnalytics::surveyPositiveExperience();
        else
            RetentionAnalytics::surveyNegativeExperience();
    }
    // Needs the enumerators in the order intro, review, feedback, loading, finished. An unhappy
    // user walks through all of them; a happy one has left above at review, and finished has
    // returned, so the step never runs past the end.
    screen = ReviewScreenState(int(screen) + 1);
    // The task runs at once up to its first wait, so the screen may already be finished when
    // changed goes out.
    if (screen == ReviewScreenState::loading)
        sendOnce();
    emit changed();
}

QCoro::Task<> ReviewController::openStorePageThenFinish(QWidget* context)
{
    QPointer<ReviewController> self(this);
    co_await services.openStorePage(context);
    if (self && !self->dismissed)
        self->finish();
}

// Reports a different event for each of the two screens that offer the button and ignores the call
// on the others.
void ReviewController::noThanks()
{
    if (screen == ReviewScreenState::intro)
        RetentionAnalytics::surveyExperienceDismissed();
    else if (screen == ReviewScreenState::review)
        RetentionAnalytics::surveySkipReviewTapped();
    else
        return;
    emit closeRequested();
}

void ReviewController::back()
{
    if (screen != ReviewScreenState::feedback)
        return;
    // The choice and both texts are kept, so the feedback screen can be filled again.
    screen = ReviewScreenState::review;
    emit changed();
}

QCoro::Task<> ReviewController::sendOnce()
{
    if (feedbackSent)
        co_return;
    feedbackSent = true;
    QPointer<ReviewController> self(this);
    // Called by the timer and by the reply, whichever comes first; the test for loading turns the
    // second call into nothing.
    const auto toFinished = [self] {
        if (self && !self->dismissed && self->screen == ReviewScreenState::loading)
        {
            self->screen = ReviewScreenState::finished;
            emit self->changed();
        }
    };
    // Scheduled before the request starts, so a slow or failed one holds the user for 5000 ms at
    // most.
    services.scheduler->schedule(std::chrono::milliseconds(sendTimeoutMs), this, toFinished);
    FeedbackRequest request { issue, improvements };
    try
    {
        co_await services.sendFeedback(std::move(request));
    }
    catch (const std::exception& error)
    {
        // Not shown: the timer brings the thank-you screen all the same.
        qWarning() << "Feedback not sent:" << error.what();
        co_return;
    }
    toFinished();
}
