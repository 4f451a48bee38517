/*
 * Shows the survey as a back row, a progress bar, a scrolling middle and a bottom bar, driven by
 * one SurveyController. Input goes to the controller, and its changed signal reaches stateChanged,
 * which either rebuilds the middle or just updates the marks, then refreshes the bottom bar. What
 * the user has chosen or typed lives in the controller, so the middle can be thrown away and built
 * again from it. Leaving goes through close, which dismisses the controller before popping.
 */
#include "SurveyDialog.h"

#include "PromptParts.h"
#include "PromptTextBox.h"
#include "SurveyCheckboxOption.h"
#include "SurveyProgressWidget.h"
#include "SurveyRadioOption.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixProgressIndicator.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using PromptParts::textLabel;

void SurveyDialog::preloadImages()
{
    SurveyRadioOption::preloadImages();
    SurveyCheckboxOption::preloadImages();
}

SurveyDialog::SurveyDialog(SurveyType type, SurveyController::Services services, QWidget* parent)
    : QWidget(parent), machine(new SurveyController(type, std::move(services), this))
{
    preloadImages();
    setObjectName(QStringLiteral("surveyDialog"));
    setFocusPolicy(Qt::StrongFocus);
    setMaximumSize(maxWidth, maxHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 0);
    column->setSpacing(0);
    backRow = new QWidget(this);
    backRow->setFixedHeight(48);
    // The button reaches into the dialog's side margin, so it stands on the dialog, over its row, not in it
    // (the row would cut it).
    back = new OnboardingBackButton(this);
    back->move(6, 2);
    connect(back, &QAbstractButton::clicked, machine, &SurveyController::back);
    column->addWidget(backRow);
    bar = new SurveyProgressWidget(this);
    column->addWidget(bar);
    column->addSpacing(32);
    scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content grows to fill the viewport, which gives the stretches in buildContent room to
    // work with; longer content scrolls.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content = new QWidget;
    contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    OnboardingBottomWidget::Options options;
    options.onMainPressed = [this] { machine->mainPressed(); };
    bottom = new OnboardingBottomWidget(options, this);
    column->addWidget(bottom);

    connect(machine, &SurveyController::changed, this, &SurveyDialog::stateChanged);
    connect(machine, &SurveyController::closeRequested, this, &SurveyDialog::close);
    connect(machine, &SurveyController::scrollToTop, this, [this] { scroll->verticalScrollBar()->setValue(0); });
    // Covers text changed by the controller while the field is on screen, as when the main button
    // takes the free answer. A rebuilt field gets its text in buildContent instead.
    connect(machine, &SurveyController::otherTextReset, this, [this] {
        for (SurveyCheckboxOption* option : checkboxes)
            if (option->field() != nullptr && option->field()->text() != machine->otherText())
            {
                const QSignalBlocker quiet(option->field());
                option->field()->setText(machine->otherText());
            }
    });
    // Texts are set when the middle's widgets are made, so a refresh rebuilds them. Installed last
    // because both calls use widgets created above.
    LocalizationRefresh::install(this, [this] {
        buildContent();
        refreshBottom();
    });
}

// The controller is a child, deleted later by the base class. Dismissing it first keeps a late
// answer from signalling a dialog that is being torn down.
SurveyDialog::~SurveyDialog() { machine->dismiss(); }

// Rebuilds on a new screen or question and otherwise touches just the marks. Each edit in the
// "Other:" field emits changed, and a rebuild then would delete the field being typed in.
void SurveyDialog::stateChanged()
{
    if (!built || machine->state() != shownState || machine->questionIndex() != shownQuestion)
        buildContent();
    else
        refreshSelection();
    refreshBottom();
}

void SurveyDialog::buildContent()
{
    // Returning here leaves built false if nothing was built yet, so the next change tries again.
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    // The layout does not own its widgets, so each is deleted along with its item; for spacing,
    // widget() is null and the delete does nothing. Deletion is immediate, so a widget in here
    // must not cause a change of screen from its own signal. Taps and typing keep the state and
    // index, while the main and back buttons stand outside.
    while (QLayoutItem* item = contentLayout->takeAt(0))
    {
        delete item->widget();
        delete item;
    }
    // These pointed at the widgets just deleted, and the otherTextReset handler and
    // refreshSelection walk the lists.
    radios.clear();
    checkboxes.clear();
    comments = nullptr;
    built = true;
    shownState = machine->state();
    shownQuestion = machine->questionIndex();
    back->setVisible(machine->backShown());
    bar->setProgress(machine->progressStep(), machine->progressSteps());
    const Qt::Alignment start = Qt::AlignLeft | Qt::AlignVCenter;
    const TextStyle body = Theme::text(Theme::TextRole::bodyMedium);
    const TextStyle headline = Theme::text(Theme::TextRole::headlineSmall);

    switch (shownState)
    {
    case SurveyScreenState::intro:
        contentLayout->addWidget(textLabel(texts.surveyIntroBody(), body, start, content));
        contentLayout->addStretch(1);
        break;
    case SurveyScreenState::question:
    {
        const SurveyQuestion& question = machine->currentQuestion();
        contentLayout->addWidget(textLabel(question.question, headline, start, content));
        contentLayout->addSpacing(16);
        // The options start unticked and refreshSelection below sets their marks from the
        // controller, which covers a question reopened by going back.
        for (const QString& option : question.answers)
        {
            if (question.type == QuestionType::radio)
            {
                auto* view = new SurveyRadioOption(option, false, [this, option] { machine->tapRadio(option); }, content);
                radios.push_back(view);
                contentLayout->addWidget(view);
            }
            else
            {
                auto* view = new SurveyCheckboxOption(option, false, [this, option] { machine->tapCheckbox(option); }, false, content);
                checkboxes.push_back(view);
                contentLayout->addWidget(view);
            }
        }
        if (question.type == QuestionType::checkbox)
        {
            auto* other = new SurveyCheckboxOption(SurveyTypes::otherMarker, false, [this] { machine->tapOther(); }, true, content);
            other->field()->setObjectName(QStringLiteral("otherField"));
            // textEdited reports the user's typing and not setText, so filling the field does not
            // come back as an edit.
            other->field()->setText(machine->otherText());
            connect(other->field(), &QLineEdit::textEdited, machine, &SurveyController::setOtherText);
            checkboxes.push_back(other);
            contentLayout->addWidget(other);
        }
        contentLayout->addSpacing(16);
        contentLayout->addStretch(1);
        refreshSelection();
        break;
    }
    case SurveyScreenState::feedback:
        contentLayout->addWidget(textLabel(texts.surveyAnythingElseTitle(), headline, start, content));
        contentLayout->addSpacing(16);
        contentLayout->addWidget(textLabel(texts.surveyAnythingElseBody(), body, start, content));
        contentLayout->addSpacing(16);
        comments = new PromptTextBox(texts.surveyOptionalHint(), content);
        comments->setObjectName(QStringLiteral("commentsField"));
        comments->setText(machine->comments());
        // setComments emits no changed, so typing here causes no refresh; the text waits in the
        // controller for a later rebuild or the sending.
        connect(comments, &PromptTextBox::textEdited, machine, &SurveyController::setComments);
        contentLayout->addWidget(comments);
        contentLayout->addStretch(1);
        break;
    case SurveyScreenState::sending:
    {
        // Equal stretches above and below centre the spinner and its text, and the 36 points under
        // them lift the pair a little above the middle.
        contentLayout->addStretch(1);
        auto* spinner = new TambrixProgressIndicator(26, TambrixProgressIndicator::Brightness::light, Qt::black, content);
        contentLayout->addWidget(spinner, 0, Qt::AlignHCenter);
        contentLayout->addWidget(textLabel(texts.feedbackLoading(), Theme::text(Theme::TextRole::titleMedium), Qt::AlignCenter, content));
        contentLayout->addSpacing(36);
        contentLayout->addStretch(1);
        break;
    }
    case SurveyScreenState::finished:
    case SurveyScreenState::failed:
    {
        // A late success can follow a failure; the state then differs from shownState, so
        // stateChanged builds this screen anew with the other texts.
        const bool finished = shownState == SurveyScreenState::finished;
        contentLayout->addStretch(1);
        contentLayout->addWidget(textLabel(finished ? QStringLiteral("🎉") : QStringLiteral("⚠"),
            Theme::text(Theme::TextRole::bodyMedium).withSize(128), Qt::AlignCenter, content));
        if (finished)
            contentLayout->addWidget(textLabel(texts.feedbackThanksTitle(),
                Theme::text(Theme::TextRole::displayLarge).withColor(Theme::accentBlue), Qt::AlignCenter, content));
        else
            contentLayout->addWidget(
                textLabel(texts.surveyFailedBody(), Theme::text(Theme::TextRole::titleMedium), Qt::AlignCenter, content));
        contentLayout->addStretch(1);
        contentLayout->addSpacing(24);
        break;
    }
    }
}

// An empty single choice equals no text, so with nothing picked each radio option is switched off.
void SurveyDialog::refreshSelection()
{
    for (SurveyRadioOption* option : radios)
        option->setSelected(machine->singleChoice() == option->text());
    for (SurveyCheckboxOption* option : checkboxes)
        option->setSelected(machine->checkboxChoices().contains(option->optionText()));
}

// Runs after taps as well as rebuilds, since mainEnabled depends on the choice: on a question the
// button stays off until something is picked or typed.
void SurveyDialog::refreshBottom()
{
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = LocalizationHelperStateless::localizations(this);
    const SurveyScreenState state = machine->state();
    bottom->setVisible(state != SurveyScreenState::sending);
    QString main;
    switch (state)
    {
    case SurveyScreenState::intro: main = texts.takeSurveyTitle(); break;
    case SurveyScreenState::question: main = texts.continueButton(); break;
    case SurveyScreenState::feedback: main = texts.submitFeedbackTitle(); break;
    case SurveyScreenState::sending: break;
    case SurveyScreenState::finished:
    case SurveyScreenState::failed: main = texts.doneTitle(); break;
    }
    bottom->setMainTitle(main);
    bottom->mainButton()->setButtonEnabled(machine->mainEnabled());
    // Set on each refresh, so "No thanks" from the intro does not linger on later screens.
    if (state == SurveyScreenState::intro)
        bottom->setSecondary(texts.noThanksTitle(), [this] { machine->noThanks(); });
    else
        bottom->setSecondary(std::nullopt, {});
}

QStringList SurveyDialog::shownTexts() const { return PromptParts::shownTexts(content); }

// Escape means back, not close, and the controller ignores it outside a question and the comments.
// Accepting the event keeps it from reaching the parent widgets.
void SurveyDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        event->accept();
        machine->back();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Hides QWidget::close and leaves through the Navigator, if there is one. Dismissing first means
// an answer that arrives during or after the pop changes nothing.
void SurveyDialog::close()
{
    machine->dismiss();
    if (Navigator* navigator = Navigator::of(this))
        navigator->popWithoutAsking();
}
