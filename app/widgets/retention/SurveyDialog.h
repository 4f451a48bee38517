#pragma once

#include "SurveyController.h"

#include <QWidget>

class OnboardingBackButton;
class OnboardingBottomWidget;
class PromptTextBox;
class QScrollArea;
class QVBoxLayout;
class SurveyCheckboxOption;
class SurveyProgressWidget;
class SurveyRadioOption;

// The survey: an introduction, one question per screen, free comments, then the answers sent to the server
// and a thank-you or failure screen. Shown as a popup that only its own buttons close.
class SurveyDialog : public QWidget
{
    Q_OBJECT

public:
    static constexpr int maxWidth = 500;
    static constexpr int maxHeight = 700;

    explicit SurveyDialog(SurveyType type, SurveyController::Services services = {}, QWidget* parent = nullptr);
    ~SurveyDialog() override;

    SurveyController& controller() { return *machine; }
    OnboardingBottomWidget* bottomBar() const { return bottom; }
    OnboardingBackButton* backButton() const { return back; }
    SurveyProgressWidget* progress() const { return bar; }
    const std::vector<SurveyRadioOption*>& radioOptions() const { return radios; }
    const std::vector<SurveyCheckboxOption*>& checkboxOptions() const { return checkboxes; }
    PromptTextBox* commentsBox() const { return comments; }
    QStringList shownTexts() const;
    // As large as the popup allows: the screens change their content, not the box.
    QSize sizeHint() const override { return QSize(450, 700); }

    // The four marks of the options, read before the first question.
    static void preloadImages();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void stateChanged();
    void buildContent();
    void refreshSelection();
    void refreshBottom();
    void close();

    SurveyController* machine;
    QWidget* backRow;
    OnboardingBackButton* back;
    SurveyProgressWidget* bar;
    QScrollArea* scroll;
    QWidget* content;
    QVBoxLayout* contentLayout;
    OnboardingBottomWidget* bottom;
    std::vector<SurveyRadioOption*> radios;
    std::vector<SurveyCheckboxOption*> checkboxes;
    PromptTextBox* comments = nullptr;
    SurveyScreenState shownState = SurveyScreenState::intro;
    int shownQuestion = -1;
    bool built = false;
};
