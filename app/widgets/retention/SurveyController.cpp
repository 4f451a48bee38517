/*
 * Walks a survey from the intro through its questions and the comments to sending and the result.
 * Taps and typing change the pending choice (single, ticked, other), and the changed signal tells
 * the dialog to redraw. mainPressed and back move that choice into recorded, pick the next screen
 * and then load the choice kept for it. Entering the sending screen starts send, whose outcome or
 * timeout decides between finished and failed.
 */
#include "SurveyController.h"

#include "services/api/services/UserApiService.h"

#include <QPointer>

#include <chrono>

SurveyController::SurveyController(SurveyType type, Services services, QObject* parent)
    : QObject(parent), all(SurveyTypes::questions(type)), services(std::move(services))
{
    // The parameter hides the member of the same name and has been moved from, so the member is
    // reached through this.
    if (!this->services.sendSurvey)
        this->services.sendSurvey = [](SurveyRequest request) { return UserApiService::sendSurvey(std::move(request)); };
    if (this->services.scheduler == nullptr)
        this->services.scheduler = &Scheduler::shared();
}

// Adds the screen's enum value to the question index, so the order of SurveyScreenState's values
// is part of the result.
int SurveyController::progressStep() const { return index + int(screen); }

bool SurveyController::mainEnabled() const
{
    if (screen == SurveyScreenState::question)
        return single.has_value() || !ticked.isEmpty();
    return screen != SurveyScreenState::sending;
}

void SurveyController::tapRadio(const QString& option)
{
    single = option;
    emit changed();
}

void SurveyController::tapCheckbox(const QString& option)
{
    if (!ticked.removeOne(option))
        ticked.push_back(option);
    emit changed();
}

// Keeps the "Other:" tick in step with the text: typing the first character ticks it, which also
// enables the main button, and emptying the field removes it.
void SurveyController::setOtherText(const QString& text)
{
    other = text;
    const bool marked = ticked.contains(SurveyTypes::otherMarker);
    if (!text.isEmpty() && !marked)
        ticked.push_back(SurveyTypes::otherMarker);
    else if (text.isEmpty() && marked)
        ticked.removeOne(SurveyTypes::otherMarker);
    emit changed();
}

// Hands over the choice and empties the free text so that it does not carry over to the next
// question. The text takes the marker's place: A ticked and "x" typed gives {A, x}.
QStringList SurveyController::currentAnswer()
{
    QStringList answer = ticked;
    if (single)
        answer.push_back(*single);
    if (!other.isEmpty())
    {
        answer.removeOne(SurveyTypes::otherMarker);
        answer.push_back(other);
        other.clear();
        emit otherTextReset();
    }
    return answer;
}

void SurveyController::record(const QStringList& answers)
{
    const SurveyQuestion& shown = currentQuestion();
    // The answers form an ordered set: a question is recorded once, an answer once.
    for (const SurveyQuestion& kept : recorded)
        if (kept == shown)
            return;
    QStringList unique;
    for (const QString& answer : answers)
        if (!unique.contains(answer))
            unique.push_back(answer);
    recorded.push_back({ shown.question, unique, shown.type });
}

// Takes the shown question's answers out of recorded and makes them the pending choice again. The
// removal matters, since record skips a question it already holds and a changed answer would be
// lost.
void SurveyController::restoreShownQuestion()
{
    single.reset();
    ticked.clear();
    if (screen != SurveyScreenState::question)
        return;
    const SurveyQuestion& shown = currentQuestion();
    for (auto kept = recorded.begin(); kept != recorded.end(); ++kept)
    {
        if (!(*kept == shown))
            continue;
        if (shown.type == QuestionType::radio)
        {
            if (!kept->answers.isEmpty())
                single = kept->answers.front();
        }
        else
        {
            for (const QString& answer : kept->answers)
            {
                if (shown.answers.contains(answer) || answer == SurveyTypes::otherMarker)
                {
                    ticked.push_back(answer);
                    continue;
                }
                // A free answer typed earlier goes back into its field, with "Other:" ticked in its place.
                ticked.push_back(SurveyTypes::otherMarker);
                other = answer;
                emit otherTextReset();
            }
        }
        // Erasing invalidates the loop's iterator, so the method returns at once.
        recorded.erase(kept);
        return;
    }
}

void SurveyController::enter(SurveyScreenState state)
{
    screen = state;
    // The sent flag limits the survey to one request per controller.
    if (state == SurveyScreenState::sending && !sent)
        send();
}

void SurveyController::mainPressed()
{
    emit scrollToTop();
    switch (screen)
    {
    case SurveyScreenState::finished:
    case SurveyScreenState::failed:
        emit closeRequested();
        return;
    case SurveyScreenState::sending:
        return;
    case SurveyScreenState::question:
    {
        const QStringList answer = currentAnswer();
        record(answer);
        // With three questions, index 2 leads to the comments and stays 2, so going back from
        // there reopens the last question.
        if (index + 1 < int(all.size()))
            ++index;
        else
            screen = SurveyScreenState::feedback;
        break;
    }
    case SurveyScreenState::intro:
        screen = SurveyScreenState::question;
        index = 0;
        break;
    case SurveyScreenState::feedback:
        screen = SurveyScreenState::sending;
        break;
    }
    // Off a question this clears the pending choice but leaves recorded whole, as send needs it.
    restoreShownQuestion();
    enter(screen);
    emit changed();
}

void SurveyController::back()
{
    if (!backShown())
        return;
    if (screen == SurveyScreenState::question)
    {
        // An unanswered question leaves no entry behind when the user goes back.
        const QStringList answer = currentAnswer();
        if (!answer.isEmpty())
            record(answer);
        if (index > 0)
            --index;
        else
            screen = SurveyScreenState::intro;
    }
    else
    {
        screen = SurveyScreenState::question;
    }
    restoreShownQuestion();
    emit changed();
}

// The caller drops the returned task; QCoro starts it at once and it goes on after its first wait.
// By then the controller may be gone, so self is checked before members are touched.
QCoro::Task<> SurveyController::send()
{
    sent = true;
    QPointer<SurveyController> self(this);
    services.scheduler->schedule(std::chrono::milliseconds(sendTimeoutMs), this, [self] {
        if (self && !self->dismissed && self->screen == SurveyScreenState::sending)
        {
            self->screen = SurveyScreenState::failed;
            emit self->changed();
        }
    });
    SurveyRequest request;
    for (const SurveyQuestion& answer : recorded)
        request.questions.push_back({ answer.question, std::vector<QString>(answer.answers.begin(), answer.answers.end()) });
    request.feedback = commentText;
    bool answered = false;
    try
    {
        answered = co_await services.sendSurvey(std::move(request));
    }
    catch (const std::exception& error)
    {
        // An error changes no screen itself; the timeout is what moves sending to failed.
        qWarning() << "Survey not sent:" << error.what();
        co_return;
    }
    if (!self || self->dismissed)
        co_return;
    // A late true replaces the failure screen; a false fails at once.
    if (answered && (self->screen == SurveyScreenState::sending || self->screen == SurveyScreenState::failed))
        self->screen = SurveyScreenState::finished;
    else if (!answered && self->screen == SurveyScreenState::sending)
        self->screen = SurveyScreenState::failed;
    emit self->changed();
}
