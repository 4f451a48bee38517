#pragma once

#include "ReviewController.h"

#include <QWidget>

class OnboardingBackButton;
class OnboardingBottomWidget;
class PromptTextBox;
class QVBoxLayout;
class SurveyRadioOption;

// The review prompt: how the user likes the program, then the review page for a happy user or two questions
// for an unhappy one, whose answers go to the server. Shown as a popup that only its own buttons close.
class ReviewDialog : public QWidget
{
    Q_OBJECT

public:
    explicit ReviewDialog(ReviewController::Services services = {}, QWidget* parent = nullptr);
    ~ReviewDialog() override;

    ReviewController& controller() { return *machine; }
    OnboardingBottomWidget* bottomBar() const { return bottom; }
    OnboardingBackButton* backButton() const { return back; }
    const std::vector<SurveyRadioOption*>& choices() const { return options; }
    PromptTextBox* issueBox() const { return issue; }
    PromptTextBox* improvementsBox() const { return improvements; }
    // The texts of the screen shown, top to bottom (for tests and the screen reader).
    QStringList shownTexts() const;
    // As large as the popup allows: the screens change their content, not the box.
    QSize sizeHint() const override { return QSize(450, 620); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void stateChanged();
    void buildContent();
    void refreshBottom();
    void close();

    ReviewController* machine;
    QWidget* backRow;
    OnboardingBackButton* back;
    QWidget* content = nullptr;
    QVBoxLayout* contentLayout;
    OnboardingBottomWidget* bottom;
    std::vector<SurveyRadioOption*> options;
    PromptTextBox* issue = nullptr;
    PromptTextBox* improvements = nullptr;
    ReviewScreenState shownState = ReviewScreenState::intro;
    std::optional<ReviewResponse> shownResponse;
    bool built = false;
};
