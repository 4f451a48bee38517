#pragma once

#include "models/classes/SurveyQuestion.h"
#include "models/enums/SurveyScreenState.h"
#include "models/enums/SurveyType.h"
#include "models/requests/SurveyRequest.h"
#include "utils/Scheduler.h"

#include <QCoroTask>
#include <QObject>

#include <functional>
#include <optional>
#include <vector>

// The survey's state machine: one question per screen, the free comments, then the answers sent once. The
// dialog shows what this holds and passes the user's taps and typing here.
class SurveyController : public QObject
{
    Q_OBJECT

public:
    static constexpr int sendTimeoutMs = 5000;

    // Value-initialised: an empty member means the process's own.
    struct Services
    {
        // Completes with the server's truth value; none sends through the user service.
        std::function<QCoro::Task<bool>(SurveyRequest)> sendSurvey;
        Scheduler* scheduler;
    };

    explicit SurveyController(SurveyType type, Services services = Services(), QObject* parent = nullptr);

    SurveyScreenState state() const { return screen; }
    int questionIndex() const { return index; }
    const std::vector<SurveyQuestion>& questions() const { return all; }
    const SurveyQuestion& currentQuestion() const { return all[size_t(index)]; }
    const std::optional<QString>& singleChoice() const { return single; }
    const QStringList& checkboxChoices() const { return ticked; }
    const std::vector<SurveyQuestion>& recordedAnswers() const { return recorded; }
    const QString& otherText() const { return other; }
    const QString& comments() const { return commentText; }
    // The progress bar: the segment index reached and the number of segments.
    int progressStep() const;
    int progressSteps() const { return int(all.size()) + 2; }
    bool mainEnabled() const;
    bool backShown() const { return screen == SurveyScreenState::question || screen == SurveyScreenState::feedback; }

    void tapRadio(const QString& option);
    void tapCheckbox(const QString& option);
    void tapOther() { tapCheckbox(SurveyTypes::otherMarker); }
    void setOtherText(const QString& text);
    void setComments(const QString& text) { commentText = text; }
    void mainPressed();
    // The back button or a back request; ignored outside a question and the comments.
    void back();
    // The dialog is gone: late answers change nothing.
    void dismiss() { dismissed = true; }
    void noThanks() { emit closeRequested(); }

signals:
    void changed();
    void scrollToTop();
    void closeRequested();
    // The "other" field's text was changed from here (cleared or restored).
    void otherTextReset();

private:
    QStringList currentAnswer();
    void record(const QStringList& answers);
    void restoreShownQuestion();
    void enter(SurveyScreenState state);
    QCoro::Task<> send();

    std::vector<SurveyQuestion> all;
    Services services;
    SurveyScreenState screen = SurveyScreenState::intro;
    int index = 0;
    std::optional<QString> single;
    QStringList ticked;
    std::vector<SurveyQuestion> recorded;
    QString other;
    QString commentText;
    bool sent = false;
    bool dismissed = false;
};
